#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

class ClockAnimationController;
class CountDownTimer;
class Text;

struct TimerLook {
  // "5m 3s" rather than "05:03".
  bool displayWithSuffix = true;
  // Stands the text on a dark pill.
  bool pill = true;
  bool clock = false;
  float fontSize = 34;
};

// A countdown as text, which reads "Finished" at its end; 190 x 56 unless placed otherwise.
class TimerRemainningTime : public Node {
 public:
  explicit TimerRemainningTime(TimerLook look = {}) : _look(look) {}

  // Counts on a timer of its own, or on the one that was handed in.
  void StartTimer(float timeToSet);
  // Shows a timer that its owner starts. Ignored once a timer is attached.
  void StartTimer(CountDownTimer& timer);
  void StopTimer();
  void DisplayTime(int timeToDisplay);
  bool IsTimesUp() const;

  Ref<Text> timeText;
  Event<> OnTimerEnded;

 private:
  void Build() override;
  void OnDestroy() override;
  void Attach(CountDownTimer& timer);
  void SetClockTicking(bool ticking);
  void OnTimesUp();

  TimerLook _look;
  Ref<ClockAnimationController> _clock;
  Ref<CountDownTimer> _countDownTimer;
};

}  // namespace mm
