#pragma once

#include <chrono>
#include <coroutine>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/background_thread.h"
#include "engine/core/waits.h"

namespace mm {

// Starts a job on a thread of its own, marked as one whose work can wait; the job gets copies of
// what it needs and touches no node.
template <class Job>
std::future<std::invoke_result_t<Job>> StartOnThreadOfItsOwn(Job job) {
  return std::async(std::launch::async, [job = std::move(job)]() mutable {
    MarkAsBackgroundThread();
    return job();
  });
}

// Runs a job on a thread of its own, for work that would stall a frame, such as encoding and
// writing a file: `bool written = co_await OffMainThread([=] { return Write(...); });`. The job
// gets copies of what it needs and touches no node. A task that is stopped meanwhile lets the job
// finish unseen.
template <class Job>
class [[nodiscard]] OffMainThread {
 public:
  using Result = std::invoke_result_t<Job>;

  explicit OffMainThread(Job job)
      : _result(std::make_shared<std::future<Result>>(StartOnThreadOfItsOwn(std::move(job)))) {}

  bool await_ready() const { return IsDone(*_result); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    WaitUntil([result = _result] { return IsDone(*result); }).await_suspend(frame);
  }
  Result await_resume() const { return _result->get(); }

 private:
  static bool IsDone(const std::future<Result>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  std::shared_ptr<std::future<Result>> _result;
};

}  // namespace mm
