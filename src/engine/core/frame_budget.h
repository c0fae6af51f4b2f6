#pragma once

#include <algorithm>
#include <chrono>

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
class FrameBudget {
 public:
  using Clock = std::chrono::steady_clock;

  // A frame's waits end this long after it began, which leaves it the time to batch again, hand
  // ready rasters to the renderer and present within two frames at 60 Hz.
  static constexpr std::chrono::milliseconds kWaitsEndBy{16};
  // Work that may as well wait for the next frame is done in this one only if it ends by then,
  // which leaves the frame room to present within two frames at 60 Hz.
  static constexpr std::chrono::milliseconds kSparedWorkEndsBy{25};
  // Two refreshes at 60 Hz, by which a frame should be on the screen.
  static constexpr std::chrono::milliseconds kPresentedBy{33};

  void Begin(Clock::time_point now = Clock::now()) { _began = now; }
  // The frame has been handed to the renderer: what follows until `Presented` is presenting it.
  void Drawn(Clock::time_point now = Clock::now()) { _drawn = now; }
  void Presented(Clock::time_point now = Clock::now()) {
    _presenting = std::max(now - _drawn, Clock::duration::zero());
  }

  // When a wait of at most `patience`, starting at `now`, must end: at the end of its patience or
  // of the frame's budget, whichever comes first, and not before `now`.
  Clock::time_point WaitEnd(Clock::duration patience, Clock::time_point now = Clock::now()) const {
    return std::clamp(WaitsEnd(), now, now + patience);
  }
  // The end of a wait that may take all that is left of the budget.
  Clock::time_point WaitEnd(Clock::time_point now = Clock::now()) const {
    return std::max(WaitsEnd(), now);
  }
  // Whether work of about this length, which could be left to the next frame, fits in this one.
  bool HasRoomFor(Clock::duration work, Clock::time_point now = Clock::now()) const {
    return now + work <= _began + kSparedWorkEndsBy;
  }

 private:
  Clock::time_point WaitsEnd() const {
    return _began + std::min<Clock::duration>(kWaitsEndBy, kPresentedBy - _presenting);
  }

  Clock::time_point _began = Clock::now();
  Clock::time_point _drawn = _began;
  // How long the last frame took from `Drawn` until it was presented.
  Clock::duration _presenting{};
};

}  // namespace mm
