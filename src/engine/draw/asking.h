#pragma once

namespace mm {

// Whether a raster is asked for to draw it in this frame, or ahead of the frame that shows it.
enum class Asking { ToDraw, Ahead };

// Which frame waits for a raster that is being made: none, as when something stands in for it; the
// frame that asked; or, for one asked for ahead, the first frame that draws it.
enum class Waiter { None, ThisFrame, FirstDrawing };

// The waiter of a raster that has nothing to stand in for it.
constexpr Waiter WaiterOf(Asking asking) {
  return asking == Asking::ToDraw ? Waiter::ThisFrame : Waiter::FirstDrawing;
}

}  // namespace mm
