/*
 * Keeps a queue that Give fills and one thread empties, with the mutex guarding both the queue and
 * the stop flag.
 */
#include "platform/job_thread.h"

#include <utility>

namespace mm {

JobThread::JobThread() : _thread([this] { RunJobs(); }) {}

JobThread::~JobThread() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _given.notify_one();
  _thread.join();
}

void JobThread::Give(Job job) {
  {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _given.notify_one();
}

void JobThread::RunJobs() {
  std::unique_lock lock(_mutex);
  while (true) {
    _given.wait(lock, [this] { return !_jobs.empty() || _isStopping; });
    if (_jobs.empty()) return;
    const Job job = std::move(_jobs.front());
    _jobs.pop_front();
    // Unlocked while the job runs, so that Give need not wait for the job to end.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace mm
