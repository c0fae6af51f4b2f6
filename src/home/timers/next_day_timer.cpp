#include "home/timers/next_day_timer.h"

#include <algorithm>
#include <cmath>

#include "home/timers/count_down_timer.h"
#include "platform/clock.h"

namespace mm {

void NextDayTimer::OnCreate() {
  _timer = Make<CountDownTimer>();
  _timer->OnTimesUp.Subscribe(*this, &NextDayTimer::OnCurrentDayEnded);
  SetNextDayTimerTime();
}

void NextDayTimer::SetNextDayTimerTime() {
  _currentDay = Clock().Today();
  const double seconds = _currentDay.AddDays(1) - Clock().Now();
  _timer->StartTimer(std::max(1, static_cast<int>(std::nearbyint(seconds))));
}

void NextDayTimer::OnCurrentDayEnded() {
  // Whole seconds can run out a moment before midnight; the day has not changed then.
  if (Clock().Today() != _currentDay) OnTimerEnded.Raise();
  SetNextDayTimerTime();
}

}  // namespace mm
