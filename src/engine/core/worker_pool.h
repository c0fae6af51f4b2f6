#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace mm {

// A few threads that run jobs in the order given. A job must share nothing that changes: it gets
// copies or its own objects, and hands back its result through the future.
class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  // Waits for the jobs under way; those not yet begun are dropped, and their futures broken.
  ~WorkerPool();

  template <typename Job>
  std::future<std::invoke_result_t<Job>> Run(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    auto result = task->get_future();
    Post([task] { (*task)(); });
    return result;
  }

 private:
  void Post(std::function<void()> job);
  void Work();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace mm
