/*
 * Builds the waits that tasks pass to `co_await`, and hands a wait to the app's scheduler when it
 * suspends its task. Cancellation counts as being ready, so a cancelled wait lets its task go on,
 * and `await_resume` then throws `Cancelled` inside it.
 */
#include "engine/core/waits.h"

#include "engine/core/app.h"
#include "engine/core/scheduler.h"

namespace mm {

bool Wait::await_ready() const {
  return (cancellation && cancellation->IsCancelled()) || (condition && condition());
}

void Wait::await_resume() const {
  if (cancellation && cancellation->IsCancelled()) throw Cancelled();
}

void Wait::Schedule(const std::shared_ptr<detail::TaskState>& task) const {
  // A stopped task, or one whose owner is destroyed, is not added and so stays suspended until its
  // frame is freed. This is what ends a task begun by a dead owner at the first wait that suspends
  // it.
  if (task->CanRun()) task->app->Tasks().Add(task, *this);
}

Wait WaitSeconds(float seconds, OptionalCancellation cancellation) {
  return {Wait::Kind::Scaled, seconds, {}, std::move(cancellation)};
}

Wait WaitMs(int milliseconds, OptionalCancellation cancellation) {
  // Dividing by a double keeps the fraction: 250 ms gives 0.25 s, where whole numbers would give
  // 0.
  return {Wait::Kind::Scaled, milliseconds / 1000.0, {}, std::move(cancellation)};
}

Wait WaitUnscaledSeconds(float seconds, OptionalCancellation cancellation) {
  return {Wait::Kind::Unscaled, seconds, {}, std::move(cancellation)};
}

Wait WaitRealSeconds(float seconds, OptionalCancellation cancellation) {
  return {Wait::Kind::Real, seconds, {}, std::move(cancellation)};
}

Wait WaitFrames(int frames, OptionalCancellation cancellation) {
  return {Wait::Kind::Frames, static_cast<double>(frames), {}, std::move(cancellation)};
}

Wait WaitEndOfFrame() { return {Wait::Kind::EndOfFrame}; }

Wait WaitUntil(std::function<bool()> condition, OptionalCancellation cancellation) {
  return {Wait::Kind::Condition, 0, std::move(condition), std::move(cancellation)};
}

}  // namespace mm
