/*
 * Implements the handles through which tweens are set up, controlled and joined into sequences.
 * Copies of a handle share one state, so the setters can be const and return a copy for chaining.
 * A sequence is a state with steps, and the ways of adding a tween or callback all end in
 * `Insert`, which keeps the steps in order and the duration up to date.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <utility>

#include "engine/motion/tween_state.h"

namespace mm {
namespace {

// Makes a callback into a tween of zero duration, which `Seek` ends as soon as it is reached. It
// borrows the sequence's owner and target because `IsActive` reads both.
std::shared_ptr<TweenState> Moment(const TweenState& sequence, std::function<void()> action) {
  auto moment = std::make_shared<TweenState>();
  moment->owner = sequence.owner;
  moment->target = sequence.target;
  moment->onComplete = std::move(action);
  return moment;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->ease = ease;
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  if (_state) _state->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_state) _state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, Looping type) const {
  if (!_state) return *this;
  _state->loops = count;
  _state->loopType = type;
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (_state) _state->unscaled = true;
  return *this;
}

Tween Tween::OnStart(std::function<void()> action) const {
  if (_state) _state->onStart = std::move(action);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const {
  if (_state) _state->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  if (_state) _state->onComplete = std::move(action);
  return *this;
}

void Tween::Kill() const {
  if (_state) _state->Kill();
}

void Tween::Complete() const {
  // A callback may overwrite this very handle.
  const auto state = _state;
  // Or it may complete the tween that it was called from.
  if (!state || std::exchange(state->completing, true)) return;
  // An endless tween has no end to jump to, so the present pass becomes its last: in pass 2,
  // `loops` becomes 3.
  if (state->loops == kForever) state->loops = state->pass + 1;
  state->Seek(state->TotalLength());
  state->completing = false;
}

void Tween::Pause() const {
  // The runner reads this flag but `Seek` does not, so `Complete` works on a paused tween too.
  if (_state) _state->paused = true;
}

void Tween::Play() const {
  if (_state) _state->paused = false;
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

Wait Tween::operator co_await() const {
  return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

Sequence Sequence::Append(const Tween& tween) const {
  if (!_state) return *this;
  // With 2 seconds filled, a tween of 1 second starts at 2 and the sequence grows to 3; a `Join`
  // after it starts at 2 as well.
  _state->lastAppendStart = _state->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  return _state ? Insert(_state->lastAppendStart, tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  if (!_state || !tween._state) return *this;
  // Makes the runner skip this tween and drop it from its list, since the sequence now moves it.
  tween._state->nested = true;
  auto& steps = _state->steps;
  // Steps with equal starts stay in the order they were added.
  steps.insert(std::ranges::upper_bound(steps, time, {}, &TweenState::Step::start),
               {time, tween._state});
  // The length is read here once, so set the tween's delay and loops before adding it. An endless
  // tween counts as one pass.
  _state->duration = std::max(_state->duration, time + tween._state->TotalLength());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (!_state) return *this;
  // A `Join` after the interval starts where the interval starts.
  _state->lastAppendStart = _state->duration;
  _state->duration += seconds;
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
  return _state ? Append(Tween(Moment(*_state, std::move(action)))) : *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> action) const {
  return _state ? Insert(time, Tween(Moment(*_state, std::move(action)))) : *this;
}

}  // namespace mm
