#include "engine/core/task.h"

#include <utility>

#include "engine/core/app.h"
#include "engine/core/scheduler.h"

namespace mm::detail {

TaskState::~TaskState() {
  if (error && !_errorSeen) app->ReportFault(error);
}

void TaskState::Begin(const Object& owner, std::coroutine_handle<> frame) {
  app = &owner.Application();
  _owner = owner.Lifetime();
  _frame = frame;
  if (!_owner->alive) {
    // It still runs up to its first wait, as a farewell from `OnDestroy` needs.
    return Stop();
  }
  // Keeping the list of its tasks does not change what an object is.
  auto& tasks = const_cast<Object&>(owner)._tasks;
  std::erase_if(tasks, [](const auto& task) { return task.expired(); });
  tasks.push_back(weak_from_this());
}

void TaskState::Resume() {
  if (!CanRun()) return;
  ++_resumeCount;
  _frame.resume();
}

void TaskState::Finish() {
  _done = true;
  // A handle that is kept but never awaited must not hide the error until it is dropped.
  const bool wasSuspended = _resumeCount > 0;
  if (error && wasSuspended && _waiters.empty()) {
    _errorSeen = true;
    app->ReportFault(error);
  }
  Discard();
}

void TaskState::Stop() {
  if (std::exchange(_done, true)) return;
  app->Tasks().Retire(shared_from_this());
  if (const auto awaited = _awaited.lock(); awaited && awaited->_owner == _owner) awaited->Stop();
}

void TaskState::Discard() {
  if (_frame) std::exchange(_frame, nullptr).destroy();
  for (const auto& waiter : std::exchange(_waiters, {})) {
    waiter->_awaited.reset();
    waiter->Resume();
  }
}

void TaskState::AddWaiter(const std::shared_ptr<TaskState>& waiter) {
  waiter->_awaited = weak_from_this();
  _waiters.push_back(waiter);
}

void TaskState::RethrowError() {
  if (!error) return;
  _errorSeen = true;
  std::rethrow_exception(error);
}

}  // namespace mm::detail
