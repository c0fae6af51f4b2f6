/*
 * Works out what a tween or sequence shows at a given time. `Seek` finds the pass, `ShowPass`
 * turns the time within it into progress, and that goes either to `apply` or, for a sequence, on
 * to the `Seek` of its steps.
 */
#include "engine/motion/tween_state.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace mm {
namespace {

// Sums of frame times fall a hair short of the lengths that they are meant to reach.
constexpr float kTolerance = 1e-4f;

}  // namespace

// A delay of 0.5 and 3 loops of 2 seconds make 6.5. `kForever` is negative and so counts as 1.
float TweenState::TotalLength() const { return delay + duration * std::max(loops, 1); }

void TweenState::Seek(float time) {
  if (!IsActive() || time + kTolerance < delay) return;
  if (!std::exchange(started, true)) {
    if (begin) begin();
    if (onStart) onStart();
  }
  // Testing for zero duration first also keeps the division below from being reached with it.
  const bool ends = duration <= 0 || (loops != kForever && time + kTolerance >= TotalLength());
  const float sinceStart = std::max(time - delay, 0.f);
  const int lastPass = ends ? std::max(loops, 1) - 1 : static_cast<int>(sinceStart / duration);
  while (pass < lastPass && IsActive()) {
    // A long frame may skip whole passes; a sequence still plays each to its end so that its
    // steps' callbacks run.
    if (!steps.empty()) ShowPass(duration);
    ++pass;
    RewindSteps();
  }
  pass = lastPass;
  if (IsActive()) ShowPass(ends ? duration : sinceStart - pass * duration);
  if (onUpdate && IsActive()) onUpdate();
  if (!ends || !IsActive()) return;
  // Set before the callback, which thus sees the tween as over.
  finished = true;
  if (onComplete) onComplete();
}

void TweenState::Kill() {
  finished = killed = true;
  for (const Step& step : steps)
    step.tween->Kill();
}

void TweenState::ShowPass(float time) {
  const bool backwards = loopType == Looping::BackAndForth && pass % 2 == 1;
  const float forwardFraction = duration > 0 ? time / duration : 1;
  const float fraction = backwards ? 1 - forwardFraction : forwardFraction;
  const float progress = curve ? curve->Evaluate(fraction) : Eased(ease, fraction);
  // In pass 2 of an onward loop, progress 0.25 is passed on as 2.25.
  if (apply) return apply(loopType == Looping::Onward ? progress + pass : progress);
  SeekSteps(progress * duration, backwards);
}

void TweenState::SeekSteps(float time, bool backwards) {
  if (backwards) {
    // Goes from last to first, so that where steps share a property the earlier one has the final
    // say. Callbacks do not run on the way back.
    for (const Step& step : steps | std::views::reverse) {
      TweenState& tween = *step.tween;
      const bool reached = time < step.start + tween.TotalLength();
      if (!reached || tween.killed || !tween.apply || !tween.target->alive) continue;
      tween.ShowPass(std::clamp(time - step.start - tween.delay, 0.f, tween.duration));
    }
    return;
  }
  // By index, as a callback may add to its own sequence.
  for (size_t i = 0; i < steps.size() && IsActive(); ++i) {
    // A copy, because a callback that adds a step may move the vector's contents.
    const Step step = steps[i];
    step.tween->Seek(time - step.start);
  }
}

void TweenState::RewindSteps() {
  for (const Step& step : steps) {
    // `started` stays set, so a replayed step keeps its first starting value.
    step.tween->finished = step.tween->killed;
    step.tween->pass = 0;
    step.tween->RewindSteps();
  }
}

}  // namespace mm
