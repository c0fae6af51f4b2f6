#pragma once

#include "engine/core/geometry.h"

namespace mm {

// The mouse or the first finger, in global canvas units.
struct PointerEvent {
  Vec2 position{0};
  // Since the previous event.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  // The press came from a finger on a touch screen, not from the mouse.
  bool byFinger = false;
};

// Letters, digits and the space bar are their lower-case character: `Key{'r'}`.
enum class Key : int { Backspace = '\b', Enter = '\r', Escape = 27, Space = ' ' };

}  // namespace mm
