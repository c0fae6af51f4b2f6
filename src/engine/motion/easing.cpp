/*
 * Turns even progress into eased progress. Only the "in" shape of each family is written out; the
 * "out" and "in-out" shapes are mirrored from it, which relies on the order of the values in
 * `Ease`.
 */
#include "engine/motion/easing.h"

#include <cmath>

#include "engine/core/geometry.h"

namespace mm {
namespace {

float OutBounce(float t) {
  constexpr float kSteepness = 7.5625f;
  // Each arc is a parabola with its lowest point at `center / 2.75`. Neighbours meet at 1: at t =
  // 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
  const auto arc = [t](float center, float floor) {
    const float x = t - center / 2.75f;
    return kSteepness * x * x + floor;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The "in" form of the family that begins with `first`.
float EaseIn(Ease first, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (first) {
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InExpo:
      return std::exp2(10 * t - 10);
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InBack:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::InElastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    default:
      return 1 - OutBounce(1 - t);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  // Pins both ends exactly, as some formulas miss them: `InExpo` would give about 0.001 at 0. It
  // also lets `Hold` jump to 1 at the end.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Hold) return 0;
  // The rest come in threes: in, out, in-out.
  const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
  // `OutQuad` has form 1 and so finds `InQuad`; at t = 0.5 it gives 1 - 0.25 = 0.75.
  const auto first = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return EaseIn(first, t);
  if (form == 1) return 1 - EaseIn(first, 1 - t);
  return t < 0.5f ? EaseIn(first, 2 * t) / 2 : 1 - EaseIn(first, 2 - 2 * t) / 2;
}

}  // namespace mm
