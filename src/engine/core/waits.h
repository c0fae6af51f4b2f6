#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace mm {

using OptionalCancellation = std::optional<CancellationSource>;

// What a task gives to `co_await`; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Scaled, Unscaled, Real, Frames, EndOfFrame, Condition };

  Kind kind;
  double amount = 0;
  std::function<bool()> condition;
  OptionalCancellation cancellation;

  bool await_ready() const;
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    Schedule(frame.promise().state);
  }
  void await_resume() const;

 private:
  void Schedule(const std::shared_ptr<detail::TaskState>& task) const;
};

// Timed waits last a frame at least. Those due together end in the order in which they began.
Wait WaitSeconds(float seconds, OptionalCancellation cancellation = {});
Wait WaitMs(int milliseconds, OptionalCancellation cancellation = {});
Wait WaitUnscaledSeconds(float seconds, OptionalCancellation cancellation = {});
// Counts the time spent in the background too.
Wait WaitRealSeconds(float seconds, OptionalCancellation cancellation = {});
Wait WaitFrames(int frames = 1, OptionalCancellation cancellation = {});
Wait WaitEndOfFrame();
// Goes on at once when the condition holds already; else it is asked once a frame.
Wait WaitUntil(std::function<bool()> condition, OptionalCancellation cancellation = {});

// Turns a callback into a wait: hand out a copy, then `T value = co_await pending;`. The value is
// moved to the one that awaits it, so a Pending is awaited once: a copy of a download's reply
// took a tenth of the main thread's time while a first launch fetched its pictures. A second await
// would find only what the move left, so it ends its task with an error instead.
template <class T>
class Pending {
 public:
  void Resolve(T value) const { _state->value = std::move(value); }
  bool IsResolved() const { return _state->value.has_value(); }

  bool await_ready() const { return IsResolved(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    WaitUntil([state = _state] { return state->value.has_value(); }).await_suspend(frame);
  }
  T await_resume() const {
    if (std::exchange(_state->isTaken, true))
      throw std::logic_error("A pending value was awaited a second time");
    return std::move(*_state->value);
  }

 private:
  struct State {
    std::optional<T> value;
    bool isTaken = false;
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace mm
