#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>

namespace mm {

// How long a frame may go on, by the clock, before it stops waiting for work on other threads.
// A wait measured from the moment it starts took a frame that had already spent 20 ms past two
// frames' time on a busy machine; measured from the frame's start, whatever is not ready by then
// shows a frame later.
//
// The waits also leave the frame the time that presenting took in the frame before. On a software
// rasteriser under load, filling the pixels of a frame took 10 to 45 ms after its waits, and a
// frame that opened a screen waited 16 ms for its pictures first: most such frames took more than
// two refreshes.
//
// The budget reads the steady clock, or one that a test moves by hand, so that what a frame waits
// for, and what it leaves to the next, does not depend on how busy the machine is.
class FrameBudget {
 public:
  using Clock = std::chrono::steady_clock;
  using TimeSource = std::function<Clock::time_point()>;

  // A frame's waits end this long after it began, which leaves it the time to batch again, hand
  // ready rasters to the renderer and present within two frames at 60 Hz.
  static constexpr std::chrono::milliseconds kWaitsEndBy{16};
  // Work that may as well wait for the next frame is done in this one only if it ends by then,
  // which leaves the frame room to present within two frames at 60 Hz.
  static constexpr std::chrono::milliseconds kSparedWorkEndsBy{25};
  // Two refreshes at 60 Hz, by which a frame should be on the screen.
  static constexpr std::chrono::milliseconds kPresentedBy{33};

  void UseClock(TimeSource now) { _now = std::move(now); }
  Clock::time_point Now() const { return _now(); }

  void Begin() { _began = Now(); }
  // The frame has been handed to the renderer: what follows until `Presented` is presenting it.
  void Drawn() { _drawn = Now(); }
  void Presented() { _presenting = std::max(Now() - _drawn, Clock::duration::zero()); }

  // When a wait of at most `patience`, starting now, must end: at the end of its patience or of
  // the frame's budget, whichever comes first, and not before now.
  Clock::time_point WaitEnd(Clock::duration patience) const {
    const Clock::time_point now = Now();
    return std::clamp(WaitsEnd(), now, now + patience);
  }
  // The end of a wait that may take all that is left of the budget.
  Clock::time_point WaitEnd() const { return std::max(WaitsEnd(), Now()); }
  // Whether work of about this length, which could be left to the next frame, fits in this one.
  bool HasRoomFor(Clock::duration work) const { return Now() + work <= _began + kSparedWorkEndsBy; }

  // Waits for work on another thread until the clock reaches `end`, and tells whether it is done.
  // A clock that does not move never reaches it: the wait lasts until the work is done.
  template <typename Result>
  bool Await(const std::future<Result>& work, Clock::time_point end) const {
    for (Clock::time_point now = Now(); now < end; now = Now()) {
      if (work.wait_for(end - now) == std::future_status::ready) return true;
    }
    return work.wait_for(Clock::duration::zero()) == std::future_status::ready;
  }

 private:
  Clock::time_point WaitsEnd() const {
    return _began + std::min<Clock::duration>(kWaitsEndBy, kPresentedBy - _presenting);
  }

  TimeSource _now = Clock::now;
  Clock::time_point _began = Clock::now();
  Clock::time_point _drawn = _began;
  // How long the last frame took from `Drawn` until it was presented.
  Clock::duration _presenting{};
};

}  // namespace mm
