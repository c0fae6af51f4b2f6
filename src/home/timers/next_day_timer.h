#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "platform/date_time.h"

namespace mm {

class CountDownTimer;

// Raises `OnTimerEnded` at every local midnight.
class NextDayTimer : public Object {
 public:
  Event<> OnTimerEnded;

 private:
  void OnCreate() override;
  void SetNextDayTimerTime();
  void OnCurrentDayEnded();

  Ref<CountDownTimer> _timer;
  DateTime _currentDay;
};

}  // namespace mm
