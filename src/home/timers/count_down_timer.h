#pragma once

#include "engine/core/cancellation.h"
#include "home/timers/wexa_timer.h"

namespace mm {

// Ticks N (at once), N - 1 ... 0 a second apart, then raises `OnTimesUp`. Handlers may stop or
// restart it.
class CountDownTimer : public WexaTimer {
 public:
  explicit CountDownTimer(int timeToCountInSeconds = 0) : WexaTimer(timeToCountInSeconds) {}

  // With 0 or less it counts what was left, and ends at once when nothing is.
  void StartTimer(int timeToCountInSeconds) override;
  void StopTimer() override;
  void TimesUp();
  bool IsTimesUp() const { return _isTimesUp; }

  Event<> OnTimesUp;

 private:
  void OnPause(bool paused) override;
  Task<> RunTimer(CancellationSource run);

  CancellationSource _cancellationToken;
  bool _isTimesUp = false;
};

// The countdown to the next free card.
class CardsCountDownTimer : public CountDownTimer {
 public:
  using CountDownTimer::CountDownTimer;
};

}  // namespace mm
