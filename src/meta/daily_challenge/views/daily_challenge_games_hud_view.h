#pragma once

#include "engine/scene/node.h"
#include "hosting/flow/level_views.h"

namespace mm {

class CountDownTimer;
class SandClockView;
class Text;

// The time left of the daily challenge, with its hourglass, in a game's top bar: beside the streak
// bar, or in its place when the level has none. It places itself from the middle of the bar's top
// edge.
class DailyChallengeGamesHudView : public Node, public HudAddition {
 public:
  void SetDcData(CountDownTimer& countDownTimer, int totalChallengeTime);
  void AdjustTimerWithNoStreak() override;
  bool IsWarningStyleOn() const { return _isWarningTimeStyleOn; }

 private:
  void Build() override;
  void Update() override;
  void ShowTime(int secondsLeft);

  Ref<SandClockView> _sandClockView;
  Ref<Node> _timersWithStreakPanel, _timersWithNoStreakPanel, _textWithNoStreakPos;
  Ref<Text> _timerText, _warningTimerText;
  Ref<Node> _timerTextTr, _warnningTimerTextTr;
  Ref<CountDownTimer> _countDownTimer;
  int _totalChallengeTime = 0;
  int _shownSeconds = -1;
  bool _isTimersInitiated = false;
  bool _isWarningTimeStyleOn = false;
};

}  // namespace mm
