#include "home/timers/count_down_timer.h"

#include "engine/core/waits.h"

namespace mm {

void CountDownTimer::StartTimer(int timeToCountInSeconds) {
  StopTimer();
  _isTimesUp = false;
  if (timeToCountInSeconds > 0) _currentTime = timeToCountInSeconds;
  if (_currentTime <= 0) {
    TimesUp();
    WexaTimer::StartTimer(timeToCountInSeconds);
    return;
  }
  _cancellationToken = {};
  RunTimer(_cancellationToken);
  // Running before the first tick, so that a handler of that tick can stop it.
  WexaTimer::StartTimer(timeToCountInSeconds);
  NotifyOnTimerTick();
}

void CountDownTimer::StopTimer() {
  if (!IsRunning()) return;
  _cancellationToken.Cancel();
  WexaTimer::StopTimer();
}

void CountDownTimer::TimesUp() {
  if (_isTimesUp) return;
  StopTimer();
  _isTimesUp = true;
  OnTimesUp.Raise();
}

void CountDownTimer::OnPause(bool paused) {
  WexaTimer::OnPause(paused);
  if (!IsRunning() || IsPaused() || _isTimesUp || _currentTime > 0) return;
  NotifyOnTimerTick();
  TimesUp();
}

Task<> CountDownTimer::RunTimer(CancellationSource run) {
  // Waits end on a frame; counted from the start, what they overshoot does not add up.
  for (double due = Time().now + 1; _currentTime > 0 && !run.IsCancelled(); ++due) {
    co_await WaitSeconds(static_cast<float>(due - Time().now), run);
    if (IsPaused() || _currentTime <= 0) continue;
    --_currentTime;
    NotifyOnTimerTick();
  }
  if (_currentTime < 1) TimesUp();
}

}  // namespace mm
