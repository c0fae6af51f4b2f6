/*
 * Keeps the running and paused flags of a timer and makes up for time spent in the background;
 * setting and counting down the seconds is left to derived classes.
 */
#include "home/timers/wexa_timer.h"

#include <algorithm>

namespace mm {

void WexaTimer::StartTimer(int /*timeToCountInSeconds*/) {
  _isRunning = true;
  _isPaused = false;
}

void WexaTimer::StopTimer() {
  _isRunning = false;
  _isPaused = true;
}

void WexaTimer::OnPause(bool paused) {
  const int now = static_cast<int>(Time().realNow);
  if (paused) {
    _onBackgroundTime = now;
  } else if (_isRunning && !_isPaused) {
    // With 100 seconds left, 30 away leave 70; with 10 left they leave 0, never less.
    _currentTime = std::max(0, _currentTime - (now - _onBackgroundTime));
  }
}

}  // namespace mm
