#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

class ClockAnimationController;
class CountDownTimer;
class Text;

// A clock and the time left on someone else's countdown, on a pill of 230 x 56.
class CountDownTimerView : public Node {
 public:
  void StartDisplayTime(CountDownTimer& timer);
  void DisplayTime(int timeToDisplay);
  void StopTimer();

  Event<> OnTimerEnded;

 private:
  void Build() override;
  void OnDestroy() override { StopTimer(); }
  void TimerEnded();
  void StopClock();

  Ref<Text> _timeText;
  Ref<ClockAnimationController> _clockAnimationController;
  Ref<CountDownTimer> _countDownTimer;
};

}  // namespace mm
