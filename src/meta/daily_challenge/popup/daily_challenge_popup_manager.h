/*
 * Declares the popup scene that presents the challenge and reports back to its opener through
 * events. The opener loads the scene, calls SetDcData and then subscribes to the events it needs.
 * The views read the challenge, the streak and the timers through the getters, so these depend on
 * that first call. Subscriptions last for one showing, as the closing clears them.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace mm {

class CountDownTimer;
class DailyChallenge;
class DailyChallengeStreak;
class DcFailState;
class DcPopupState;
class DcReadyState;
class DcRewardScreen;
class DcRunningState;
class DcWinState;

// "DailyChallengeScene": today's challenge in the view of its status, with the week's streak.
class DailyChallengePopupManager : public Scene {
 public:
  static constexpr const char* kSceneName = "DailyChallengeScene";

  // Called by whoever opened the scene, once it has loaded.
  void SetDcData(const DailyChallenge& dailyChallenge, const DailyChallengeStreak& streak,
                 CountDownTimer& timeToNextChallenge, CountDownTimer& timeToEndOfChallenge);
  Task<> CloseScene();
  void OnClaimClicked() { OnClaimRewardClicked.Raise(); }
  void ToggleMainObject(bool toShow);
  void FadeOutBackground(float seconds);
  // Raises `OnOpenedAfterChallengeEnded` once.
  void OnStateOpenedAfterDcEnd();

  // This getter and the next two dereference without a check, so they may be called only after
  // SetDcData.
  const DailyChallenge& GetDc() const { return *_dailyChallenge; }
  const DailyChallengeStreak& GetDcStreak() const { return *_dailyChallengeStreak; }
  CountDownTimer& GetTimeToNextChallengeTimer() const { return *_timeToNextChallengeTimer; }
  Ref<DcRewardScreen> RewardScreen() const { return _rewardScreen; }
  const DcPopupState* CurrentState() const { return currentState.Get(); }

  // With whether the challenge is under way as the popup closes.
  Event<bool> OnClosedAfterChallengeEnded;
  Event<> OnOpenedAfterChallengeEnded;
  Event<> OnClaimRewardClicked;
  // Raised as the closing starts, while the popup is still there.
  Event<> OnOnboardingClose;

 private:
  void Build() override;
  void OnCreate() override;
  void ShowStateOf(int status);
  void UpdateScreenData();
  void OnServiceStateChanged(int status);
  Task<> ClosingRoutine();
  void OnPopupClosed();

  Ref<Node> mainBgImage, mainObject;
  Ref<DcReadyState> readyState;
  Ref<DcRunningState> runningState;
  Ref<DcWinState> winState;
  Ref<DcFailState> failState;
  // One of the four views above, or null before the data and for a status without a view.
  Ref<DcPopupState> currentState;
  Ref<DcRewardScreen> _rewardScreen;
  // Not owned; null until SetDcData.
  const DailyChallenge* _dailyChallenge = nullptr;
  const DailyChallengeStreak* _dailyChallengeStreak = nullptr;
  Ref<CountDownTimer> _timeToNextChallengeTimer, _timeToEndOfChallenge;
  // Set by the first CloseScene and never reset, so one popup closes once.
  bool _isClosing = false;
};

}  // namespace mm
