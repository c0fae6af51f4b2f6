/*
 * Parks suspended tasks and resumes each once its clock, frame or condition comes round. A timed
 * wait sits in the sorted timeline of its clock, one with a condition in the polled list, and a
 * timed wait that can be cancelled in both. Whichever entry comes first resumes the task, which
 * raises its resume count and so voids the ticket in the other.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/app.h"

namespace mm {
namespace {

using Kind = Wait::Kind;

// Keeps a wait of 0.5 s from taking a frame more than 30 steps of 1/60 s.
constexpr double kTolerance = 1e-5;

}  // namespace

double Scheduler::NowOn(Kind clock) const {
  const FrameTime& time = _app.Time();
  switch (clock) {
    case Kind::Scaled:
      return time.now;
    case Kind::Unscaled:
      return time.unscaledNow;
    case Kind::Real:
      return time.realNow;
    default:
      return static_cast<double>(time.frame);
  }
}

void Scheduler::Add(const TaskPtr& task, const Wait& wait) {
  if (wait.kind == Kind::EndOfFrame) return _atEndOfFrame.push_back(task);
  // At least the tolerance is left, so even a wait of zero is due after the current instant. At
  // frame 10, a wait of 1 frame is due at 10.99999 and one of 0 frames at 10.00001, and both end
  // on frame 11.
  const double due = NowOn(wait.kind) + std::max(wait.amount - kTolerance, kTolerance);
  const Ticket ticket{task, task->ResumeCount()};
  if (wait.kind == Kind::Condition || wait.cancellation) _polled.push_back({ticket, wait});
  if (wait.kind == Kind::Condition) return;
  _timelines[static_cast<int>(wait.kind)].emplace(due, ticket);
}

void Scheduler::ResumeDue() {
  // Due tickets are taken out before any task runs, because a resumed task may add to these same
  // timelines. Each is checked just before its turn, as an earlier task may have stopped a later
  // one.
  std::vector<Ticket> due;
  for (Kind clock : {Kind::Frames, Kind::Real, Kind::Unscaled, Kind::Scaled}) {
    Timeline& timeline = _timelines[static_cast<int>(clock)];
    const auto end = timeline.upper_bound(NowOn(clock));
    for (auto entry = timeline.begin(); entry != end; ++entry)
      due.push_back(entry->second);
    timeline.erase(timeline.begin(), end);
  }
  for (const Ticket& ticket : due) {
    if (ticket.IsValid()) ticket.task->Resume();
  }
  ResumePolled();
}

void Scheduler::ResumePolled() {
  if (_polled.empty()) return;
  // By index, as resumed tasks add waits; those have their turn on the next frame.
  for (size_t i = 0, count = _polled.size(); i < count; ++i) {
    if (!_polled[i].ticket.IsValid()) continue;
    const TaskPtr task = _polled[i].ticket.task;
    // A condition that throws ends only the task that waits on it; the others still get their
    // turn.
    try {
      if (_polled[i].wait.await_ready()) task->Resume();
    } catch (...) {
      _app.ReportFault(std::current_exception());
      task->Stop();
    }
  }
  std::erase_if(_polled, [](const Polled& polled) { return !polled.ticket.IsValid(); });
}

void Scheduler::ResumeAtEndOfFrame() {
  // The list is emptied first, so a task that waits for the end of the frame again lands in the
  // next round.
  for (const TaskPtr& task : std::exchange(_atEndOfFrame, {}))
    task->Resume();
}

void Scheduler::DiscardRetired() {
  // Discarding a task resumes those that awaited it, and they may stop further tasks, so this
  // repeats until none is left.
  while (!_retired.empty()) {
    for (const TaskPtr& task : std::exchange(_retired, {}))
      task->Discard();
  }
}

std::size_t Scheduler::WaitingCount() const {
  // Timed waits that can be cancelled are in the polled list too, and are counted below with the
  // timelines.
  std::size_t count = std::ranges::count_if(
      _polled, [](const Polled& polled) { return polled.wait.kind == Kind::Condition; });
  for (const Timeline& timeline : _timelines) {
    count +=
        std::ranges::count_if(timeline, [](const auto& entry) { return entry.second.IsValid(); });
  }
  return count;
}

}  // namespace mm
