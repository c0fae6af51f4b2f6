#pragma once

#include <array>

#include "engine/ui/layout.h"

namespace mm {

class CountDownTimer;
class DailyChallenge;
class DailyChallengeManager;
class DcCardsContainer;
class SandClockView;
class Text;

// What leaving a level costs during the daily challenge: the levels still to win, the row of the
// challenge's levels and its hourglass.
class DailyChallengeFailObject : public Column {
 public:
  static constexpr int kFewestLevels = 3;
  static constexpr int kMostLevels = 6;

  DailyChallengeFailObject() : Column({.spacing = 26}) {}

  void SetData(const DailyChallenge& dc);
  // "2 more levels to go!"
  static std::string LevelsToGoText(int levelsMissing);

 private:
  void Build() override;
  void Update() override;

  Ref<Text> levelsToWinText;
  std::array<Ref<DcCardsContainer>, kMostLevels - kFewestLevels + 1> _cardsContainers;
  Ref<SandClockView> _sandClockView;
  Ref<DailyChallengeManager> _manager;
  Ref<CountDownTimer> _timer;
  const DailyChallenge* _dc = nullptr;
};

}  // namespace mm
