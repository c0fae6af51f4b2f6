#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace mm {

class App;

namespace detail {

// The bookkeeping of one coroutine, shared by its frame, its handles and the scheduler.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  virtual ~TaskState();

  void Begin(const Object& owner, std::coroutine_handle<> frame);
  void Resume();
  void Finish();
  void Stop();
  // Frees the frame of a stopped task and lets those who await it go on.
  void Discard();
  void AddWaiter(const std::shared_ptr<TaskState>& waiter);
  void RethrowError();
  bool IsDone() const { return _done; }
  bool CanRun() const { return !_done && _owner->alive; }
  int ResumeCount() const { return _resumeCount; }

  App* app = nullptr;
  std::exception_ptr error;
  bool isRoutine = false;
  // How many `Task`s share the result: the one that awaits the last of them may take it.
  int handles = 0;

 private:
  LifePtr _owner;
  std::coroutine_handle<> _frame;
  std::vector<std::shared_ptr<TaskState>> _waiters;
  std::weak_ptr<TaskState> _awaited;
  int _resumeCount = 0;
  bool _done = false;
  bool _errorSeen = false;
};

template <class T>
struct ResultState : TaskState {
  std::optional<T> result;
};

struct PromiseBase {
  struct FinalAwaiter : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
      std::shared_ptr(frame.promise().state)->Finish();
    }
  };

  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { state->error = std::current_exception(); }

  std::shared_ptr<TaskState> state;
};

template <class T>
struct ResultPromise : PromiseBase {
  ResultPromise() { state = std::make_shared<ResultState<T>>(); }
  void return_value(T value) { static_cast<ResultState<T>&>(*state).result = std::move(value); }
};

template <>
struct ResultPromise<void> : PromiseBase {
  ResultPromise() { state = std::make_shared<TaskState>(); }
  void return_void() {}
};

}  // namespace detail

// A coroutine that runs at once up to its first wait (see waits.h), and ends with its owner.
//
// The owner is `*this` for a member of an `Object`, else the first parameter; a lambda cannot be
// a task. Take all other parameters by value. The handle may be dropped, kept or awaited:
//  - an error is rethrown in the task that awaits it, and logged when none does;
//  - when an awaited task is stopped or loses its owner, the waiter goes on with `T{}`.
template <class T = void>
class Task {
 public:
  struct promise_type : detail::ResultPromise<T> {
    template <class Owner, class... Args>
    explicit promise_type(Owner& owner, Args&...) {
      static_assert(std::derived_from<std::remove_const_t<Owner>, Object>,
                    "a task is a member of an Object, or takes its owner as first parameter");
      this->state->Begin(owner, std::coroutine_handle<promise_type>::from_promise(*this));
    }
    Task get_return_object() { return Task(this->state); }
  };

  Task() = default;
  Task(const Task& other) : _state(other._state) { Hold(); }
  Task(Task&& other) noexcept = default;
  Task& operator=(Task other) noexcept {
    std::swap(_state, other._state);
    return *this;
  }
  ~Task() {
    if (_state) --_state->handles;
  }

  bool IsRunning() const { return _state && _state->CanRun(); }
  // Ends the task at its current wait, with the tasks of the same owner that it awaits.
  void Stop() {
    if (_state) _state->Stop();
  }

  bool await_ready() const { return !_state || _state->IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    _state->AddWaiter(waiter.promise().state);
  }
  T await_resume() const {
    if (_state) _state->RethrowError();
    if constexpr (!std::is_void_v<T>) {
      const auto* state = static_cast<detail::ResultState<T>*>(_state.get());
      return state && state->result ? *state->result : T{};
    }
  }

  // A task awaited as a temporary, or moved from, hands its result over rather than copying it when
  // no other handle shares it: a download's reply, passed up through two tasks, was copied twice in
  // the frame that took it.
  struct Taking {
    Task task;

    bool await_ready() const { return task.await_ready(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
      task.await_suspend(waiter);
    }
    T await_resume() {
      if constexpr (!std::is_void_v<T>) {
        auto* state = static_cast<detail::ResultState<T>*>(task._state.get());
        if (state && state->handles == 1 && state->result) {
          state->RethrowError();
          return std::move(*state->result);
        }
      }
      return task.await_resume();
    }
  };
  Taking operator co_await() && { return Taking{std::move(*this)}; }

 private:
  friend class Object;
  explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) { Hold(); }

  void Hold() {
    if (_state) ++_state->handles;
  }

  std::shared_ptr<detail::TaskState> _state;
};

}  // namespace mm
