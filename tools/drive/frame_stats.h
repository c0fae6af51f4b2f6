#pragma once

#include <functional>
#include <iosfwd>

namespace mm {

class Harness;

// Draws every frame that `run` steps, and prints what they cost: the processor's time for update
// and batching (without the rasteriser), the most draw calls, and the app's size afterwards. A
// frame long enough to be felt gets a line of its own.
void MeasureFrames(Harness& harness, std::ostream& out, const std::function<void()>& run);

}  // namespace mm
