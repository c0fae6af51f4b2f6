/*
 * Declares the popup's views, one for each of the ready, running, won and failed challenge, over a
 * common base. Each view adds its own body through BuildBody, while the base builds and fills the
 * goal, the day cards and the streak banner. The ready, running and fail views are opened by their
 * own data method, which calls SetStateData, then SetCardsData, and plays the opening animation.
 * The views reach the challenge and the streak through the popup manager.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class CashBalanceManager;
class CountDownTimer;
class DailyChallenge;
class DailyChallengePopupManager;
class DailyChallengeStreak;
class DailyChallengeStreakRewardView;
class DcCardPrefab;
class DcRewardScreen;
class Gift;
class Image;
class SandClockView;
class Text;
struct DailyChallengeReward;
namespace kit {
class PushButton;
}

// What every view of the popup shows: the goal, the week's day cards and its streak reward.
class DcPopupState : public Node {
 public:
  // Sizes dailyCards and bounds the loop in SetCardsData, so a change here also changes how many
  // cards the row holds.
  static constexpr int kDaysInWeek = 7;
  static constexpr int kBannerCount = 5;

  // The banner of a streak reward row, or none for a type that has no banner.
  static std::optional<int> BannerIndexFor(const DailyChallengeReward& reward);
  static int GetStreakRewardId(int type);

  // Must run before the other protected helpers that read _dc, _dcStreak or the popup manager.
  void SetStateData(DailyChallengePopupManager& popup);
  virtual void CloseStateWithAnimation();
  int Status() const { return _status; }

 protected:
  // Takes the DAILY_CHALLENGE_STATUS value that the view stands for; it stays fixed for the view's
  // life.
  explicit DcPopupState(int status) : _status(status) {}

  void Build() override;
  void OnCreate() override;
  // The part above the day cards that differs from view to view.
  virtual void BuildBody(Node& body) = 0;
  void SetCardsData(float delay);
  void SetNextChallengeTime(int seconds);
  void ListenToNextChallengeTime();
  void ShowWithAnimation();
  Task<> ShowAfter(float seconds);

  std::array<Ref<DcCardPrefab>, kDaysInWeek> dailyCards;
  // Ordered by banner index: the result of BannerIndexFor picks the entry directly.
  std::array<Sprite, kBannerCount> _dailyChallengeStreakRewardView{
      "daily/banner_cash", "daily/banner_card", "daily/banner_gift", "daily/banner_pack",
      "daily/banner_multiplier"};
  // Which of these are set depends on the view's BuildBody: timeGoalText exists in the ready view
  // but not in the running or fail view. Check the optional ones before use.
  Ref<Text> goalText, goalTextWhiteBg, winStateGoalLeftChar, timeGoalText, timeGoalTextWhiteBg,
      timeToNextChallenge;
  Ref<Node> _streakBannerParent, _nextChallengeRow;
  Ref<Animator> _animator;
  Ref<DailyChallengeStreakRewardView> _streakBanner;
  // Both pointers are borrowed from the popup manager and stay null until SetStateData runs.
  const DailyChallenge* _dc = nullptr;
  const DailyChallengeStreak* _dcStreak = nullptr;
  Ref<DailyChallengePopupManager> _dailyChallengePopupManager;

 private:
  void BuildStreak(Node& parent);
  void SetStreakBanner();

  int _status;
};

class DcReadyState : public DcPopupState {
 public:
  DcReadyState();
  void SetReadyStateData();
  void StartChallenge();

 private:
  void BuildBody(Node& body) override;

  Ref<kit::PushButton> _startButton;
};

class DcRunningState : public DcPopupState {
 public:
  // From this many seconds down to zero the time pulses faster; at kHapticSeconds and below each
  // shown second also triggers a haptic.
  static constexpr int kLastSeconds = 10;
  static constexpr int kHapticSeconds = 5;

  DcRunningState();
  void SetRunningStateData(CountDownTimer& countDown, int totalSeconds);

 private:
  void BuildBody(Node& body) override;
  void OnCreate() override;
  void Update() override;
  void OnDisable() override;
  void ShowTime(int secondsLeft);
  Task<> CheckLastSeconds();

  Ref<SandClockView> _sandClockView;
  Ref<Animator> _warningAnimator;
  Ref<Text> _timerText, _warningTimerText, _timeTextWhiteBg;
  Ref<CountDownTimer> _countDownTimer;
  int _totalChallengeTime = 0;
  // Last value written to the labels. It starts at -1, so no real remaining time matches it before
  // the first showing.
  int _shownSeconds = -1;
  // Lets Update work only between SetRunningStateData and OnDisable.
  bool _isTimersInitiated = false;
  // Keeps the slower warning pulse from being triggered again on each tick.
  bool _isWarningTimeStyleOn = false;
};

class DcWinState : public DcPopupState {
 public:
  DcWinState();
  void SetWinStateData();
  // Called by the view's animation.
  void SetDcRewards();
  void SetLevelInfo();

 private:
  void BuildBody(Node& body) override;
  void OnCreate() override;
  void OnEnable() override;
  bool CheckForEndOfStreak() const;
  Task<> ShowStreakReward();
  Task<> ShowStreakGift(int giftId);
  void SetFlyingReward(const DailyChallengeReward& reward);
  void CloseScreen();

  Ref<DcRewardScreen> _dcRewardScreen;
  // The art of the gold and of the diamond cards.
  std::array<Sprite, 2> _cardsSprites{"RoruziZeriz/cards/card_2", "RoruziZeriz/cards/card_3"};
  Sprite _multiplier = "RoruziZeriz/multiplier";
  Ref<Node> _giftParent;
  Ref<Gift> _gift;
  bool _isBranchChosen = false;
};

class DcFailState : public DcPopupState {
 public:
  DcFailState();
  void SetFailData();
  void RestartChallenge();
  void CloseStateWithAnimation() override;

 private:
  void BuildBody(Node& body) override;

  Ref<CashBalanceManager> _cashBalanceManager;
  Ref<kit::PushButton> _restartButton;
};

}  // namespace mm
