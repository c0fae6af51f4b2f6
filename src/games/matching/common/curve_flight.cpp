/*
 * Reads a point between two ends off a curve given by the caller.
 */
#include "games/matching/common/curve_flight.h"

#include <cmath>

namespace mm::matching {

Vec3 CurveFlight::At(float elapsed, const std::function<float(float)>& curve) const {
  if (Done(elapsed)) return backwards ? start : end;
  const float fraction = elapsed / duration;
  // Backwards, a quarter of the duration reads the curve at 0.75.
  const float read = backwards ? std::fabs(fraction - 1) : fraction;
  return start + (end - start) * curve(read);
}

}  // namespace mm::matching
