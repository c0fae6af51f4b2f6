/*
 * Runs posted jobs on a fixed set of threads that sleep until a job or the shutdown wakes them.
 * The queue and the stop flag are shared by all of them and touched only under the mutex.
 */
#include "engine/core/worker_pool.h"

#include "engine/core/background_thread.h"

namespace mm {

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < threads; ++i)
    _threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    // The flag changes under the lock, so a worker cannot miss it between checking its condition
    // and falling asleep.
    const std::lock_guard lock(_mutex);
    _stopping = true;
    _jobs.clear();
  }
  _wake.notify_all();
  for (std::thread& thread : _threads)
    thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _wake.notify_one();
}

void WorkerPool::Work() {
  MarkAsBackgroundThread();
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
      if (_stopping) return;
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    // The job runs with the lock released, so other workers can take jobs and callers can post
    // meanwhile.
    job();
  }
}

}  // namespace mm
