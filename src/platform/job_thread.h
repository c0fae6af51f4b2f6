#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace mm {

// Runs jobs one at a time, in the order they are given, on a thread of its own, so that what the
// jobs touch belongs to that thread alone while they run. Ending it first runs the jobs given.
class JobThread {
 public:
  using Job = std::function<void()>;

  JobThread();
  JobThread(const JobThread&) = delete;
  JobThread& operator=(const JobThread&) = delete;
  ~JobThread();

  void Give(Job job);

 private:
  void RunJobs();

  std::mutex _mutex;
  std::condition_variable _given;
  std::deque<Job> _jobs;
  bool _isStopping = false;
  // Started last, once the rest is ready for it.
  std::thread _thread;
};

}  // namespace mm
