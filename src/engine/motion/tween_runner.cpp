/*
 * Holds the running tweens and moves each one on once per `Update`. Tweens that belong to a
 * sequence are moved by that sequence, so here they are skipped and then dropped.
 */
#include "engine/motion/tween_runner.h"

#include "engine/core/app.h"

namespace mm {
namespace {

void CollectTweens(const std::shared_ptr<TweenState>& tween, const LifePtr& target,
                   std::vector<Tween>& found) {
  if (!tween->IsActive()) return;
  // Sequences and callbacks have no `apply` and are not reported themselves, but their steps are
  // still searched.
  if (tween->target == target && tween->apply) found.emplace_back(tween);
  for (const TweenState::Step& step : tween->steps)
    CollectTweens(step.tween, target, found);
}

}  // namespace

std::shared_ptr<TweenState> TweenRunner::Start(const Object& owner, const Object& target,
                                               float seconds) {
  auto tween = std::make_shared<TweenState>();
  tween->owner = owner.Lifetime();
  tween->target = target.Lifetime();
  tween->duration = seconds;
  _tweens.push_back(tween);
  return tween;
}

void TweenRunner::Update() {
  const FrameTime& time = _app.Time();
  // By index: tweens that callbacks start have their first turn on the next frame.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    // Refers to the state, not to the list's element, so it stays valid when a callback starts a
    // tween and the list grows.
    TweenState& tween = *_tweens[i];
    if (tween.nested || tween.paused) continue;
    tween.elapsed += tween.unscaled ? time.unscaledDelta : time.delta;
    try {
      tween.Seek(tween.elapsed);
    } catch (...) {
      // Ending the tween keeps it from failing again every frame, and the others still get their
      // turn.
      tween.Kill();
      _app.ReportFault(std::current_exception());
    }
  }
  // Removal waits until the loop is over, so that its indices hold.
  std::erase_if(_tweens, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
}

std::vector<Tween> TweenRunner::TweensOf(const Object& target) const {
  std::vector<Tween> found;
  for (const auto& tween : _tweens) {
    if (!tween->nested) CollectTweens(tween, target.Lifetime(), found);
  }
  return found;
}

}  // namespace mm
