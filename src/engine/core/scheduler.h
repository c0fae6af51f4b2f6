#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/frame_time.h"
#include "engine/core/waits.h"

namespace mm {

// Holds the waiting tasks and resumes each when its wait is over.
class Scheduler {
 public:
  using TaskPtr = std::shared_ptr<detail::TaskState>;

  explicit Scheduler(App& app) : _app(app) {}

  void Add(const TaskPtr& task, const Wait& wait);
  // Takes over a stopped task. Its frame may still be on the stack, so it is freed later.
  void Retire(TaskPtr task) { _retired.push_back(std::move(task)); }

  void ResumeDue();
  void ResumeAtEndOfFrame();
  void DiscardRetired();
  std::size_t WaitingCount() const;

 private:
  // The right to resume a task from one wait; it lapses when the task has gone on another way.
  struct Ticket {
    TaskPtr task;
    int resumeCount;

    bool IsValid() const { return task->CanRun() && task->ResumeCount() == resumeCount; }
  };
  struct Polled {
    Ticket ticket;
    Wait wait;
  };
  // Keeps entries with equal keys in the order of their insertion.
  using Timeline = std::multimap<double, Ticket>;

  double NowOn(Wait::Kind clock) const;
  void ResumePolled();

  App& _app;
  // One for each kind of timed wait.
  std::array<Timeline, 4> _timelines;
  // The waits that have a condition or can be cancelled.
  std::deque<Polled> _polled;
  std::vector<TaskPtr> _atEndOfFrame;
  std::vector<TaskPtr> _retired;
};

}  // namespace mm
