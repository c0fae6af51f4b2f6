#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mm {

class Animator;
class AudioSource;
class CountDownTimer;
class DailyChallengeLevelCardView;
class DailyChallengeTimesUpTransition;
class Row;
class SandClockView;
class Text;

// The home icon's look while the challenge runs: a card for each level, the time left and the
// hourglass, with the warnings of the last minute.
class ActiveDailyChallengeProgressionView : public Node {
 public:
  static constexpr int kLastSeconds = 10;
  static constexpr int kHapticSeconds = 5;
  static constexpr int TIMES_UP_SEQUENCE_MS = 4000;

  // The gap between the cards of a row of that many levels.
  static float CardSpacing(int levelCount);

  void InitData(int won, int total, CountDownTimer* countDown, int totalSeconds);
  void AddProgression();
  void EndFlowStarted();
  Task<> PlayTimesUpSequence();
  int NumOfCompletedCards() const;
  int CardCount() const { return static_cast<int>(_dailyChallengeLevelCard.size()); }
  Node& SandClock() const;

 private:
  void Build() override;
  void OnCreate() override;
  void Update() override;
  void OnDisable() override;
  void OnTick(int secondsLeft);
  void CheckLastSeconds(int secondsLeft);
  void StartWarningStyle();
  void BuildCards(int won, int total);
  Task<> HitAfterCompletion();

  Ref<Animator> _animator, _warningAnimator;
  Ref<Text> _timerText, _warningTimerText;
  Ref<SandClockView> _sandClockView;
  Ref<Node> _levelsCardsContainer;
  Ref<Row> _levelsCardsHBox;
  Ref<AudioSource> _timesUpSeqAudioSource;
  Ref<CountDownTimer> _countDownTimer;
  std::vector<Ref<DailyChallengeLevelCardView>> _dailyChallengeLevelCard;
  int _totalChallengeTime = 0;
  int _shownSeconds = -1;
  int _totalCompletedLevels = 0;
  int _currentCompletedLevels = 0;
  bool _isTimersInitiated = false;
  bool _isWarningTimeStyleOn = false;
  bool _isEndFlowStarted = false;
};

}  // namespace mm
