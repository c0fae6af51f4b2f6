#pragma once

#include <chrono>

namespace mm {

// The frame rate kept on a display that refreshes `displayHertz` times a second: its own where that
// is 60 or more, else 60, as for a display that reports none (0).
int TargetFrameRate(int displayHertz);

// Times a loop of frames by the clock, and keeps it to the display's rate where the driver ignores
// vertical sync, so that the loop does not spin.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts a frame; returns the seconds since the last one started.
  double BeginFrame();
  // Sleeps out most of the frame begun last.
  void EndFrame(int refreshRate) const;
  // The next frame does not count the time until now, as after a time in the background.
  void Forget() { _lastFrame = Clock::now(); }

 private:
  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _frameStart = _lastFrame;
};

}  // namespace mm
