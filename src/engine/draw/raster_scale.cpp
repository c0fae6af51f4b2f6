#include "engine/draw/raster_scale.h"

#include <algorithm>
#include <cmath>

namespace mm {

float RasterScale::Follow(float drawn, float resting) {
  constexpr float kStill = 1e-5f;
  // A node that never stands still must not stay blurred or jagged for all that.
  constexpr float kMostBlur = 1.5f;
  const bool isStill = std::abs(drawn - _previous) <= kStill * drawn;
  if (_held == 0) _held = std::max(drawn, resting);
  if (isStill || drawn > _held * kMostBlur) _held = drawn;
  _previous = drawn;
  return _held;
}

}  // namespace mm
