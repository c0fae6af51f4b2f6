/*
 * Runs routines that write the target's scale or position frame by frame. A breath starts
 * overlapping scale routines, while a shake works alone and raises its event at the end.
 */
#include "games/matching/tile_match/views/animations.h"

#include <algorithm>

#include "platform/random.h"

namespace mm::tile_match {
namespace {

constexpr float kBreathStep = 0.25f;
constexpr float kBreathScale = 1.1f;
constexpr float kShakeRest = 0.5f;
// Canvas units for one unit of shake.
constexpr float kShakeReach = 40;

}  // namespace

Task<> ZedorOraru_Animations::changeScale(Vec2 start, Vec2 end, float duration) {
  for (float t = 0; t < duration; t += Time().delta) {
    _target.SetScale(start + (end - start) * std::clamp(t / duration, 0.f, 1.f));
    co_await WaitFrames();
  }
  // The loop ends without reaching the exact end value; this sets it, and also covers a duration
  // of zero.
  _target.SetScale(end);
}

// The growth and the shrink of each breath overlap, and the last shrink ends on the start scale.
Task<> ZedorOraru_Animations::breathAnim(int breathAmount) {
  // Read once for all breaths, so the node should be at rest when they begin.
  const Vec2 rest = _target.Scale();
  const Vec2 swollen = rest * kBreathScale;
  for (int breath = 0; breath < breathAmount; ++breath) {
    StartRoutine(changeScale(rest, swollen, kBreathStep));
    co_await WaitSeconds(kBreathStep / 2);
    StartRoutine(changeScale(swollen, rest, kBreathStep));
    co_await WaitSeconds(kBreathStep / 2);
  }
}

Task<> ZedorOraru_Animations::shakeTween(float intensity, float timeDivider) {
  const Vec2 origin = _target.Position();
  while (intensity > 0) {
    const float angle = Rng().Range(0.f, 360.f);
    const float reach = Rng().Range(0.f, 1.f) * intensity * kShakeReach;
    // Offsets start from the origin, not the last position, so the node cannot drift.
    _target.SetPosition(origin +
                        reach * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle))));
    // Intensity 0.5 with a divider of 2 lasts about one second, with a reach of at most 20 units
    // at the start.
    intensity -= Time().delta / timeDivider;
    co_await WaitFrames();
  }
  _target.SetPosition(origin);
  co_await WaitSeconds(kShakeRest);
  shakeComplete.Raise(_target);
}

}  // namespace mm::tile_match
