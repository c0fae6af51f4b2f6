#pragma once

#include "engine/scene/node.h"
#include "hosting/flow/level_views.h"

namespace mm {

class CountDownTimer;

namespace kit {
class ProgressBar;
}

// The time left of the daily challenge, under a game's top bar. It places itself from the middle
// of that bar's top edge.
class DailyChallengeGamesHudView : public Node, public HudAddition {
 public:
  void SetDcData(CountDownTimer& countDownTimer, int totalChallengeTime);
  // Takes the middle, where a streak bar would be.
  void AdjustTimerWithNoStreak() override { SetX(0); }

 private:
  void Build() override;
  void ShowTime(int secondsLeft);

  Ref<kit::ProgressBar> _bar;
  int _totalChallengeTime = 1;
};

}  // namespace mm
