#include "engine/draw/raster_scale.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mm {

float RasterScale::Follow(float drawn, float resting, int frame) {
  constexpr float kStill = 1e-5f;
  // A node that never stands still must not stay blurred or jagged for all that.
  constexpr float kMostBlur = 1.5f;
  // Seen twice in one frame, a moving node would seem to stand still, and be rasterised anew at
  // every step of its motion.
  if (std::exchange(_frame, frame) == frame) return _held;
  const bool isStill = std::abs(drawn - _previous) <= kStill * drawn;
  if (_held == 0) _held = std::max(drawn, resting);
  if (isStill || drawn > _held * kMostBlur) _held = drawn;
  _previous = drawn;
  return _held;
}

}  // namespace mm
