#pragma once

#include "home/interactors/home_interactor_component.h"

namespace mm {

class DailyChallengeIcon;
class DailyChallengeManager;

// Turns the daily challenge's changes into sequences on the home, in turn with the other
// interactors: the start, a card for each won level, the gift of the day's reward, the times-up
// and the popup at the end. It also runs the feature's first-time onboarding.
class DailyChallengeHomeManager : public HomeInteractorComponent {
 public:
  static constexpr int CARD_ANIMATION_DELAY = 2500;
  static constexpr int CARD_ANIMATION_STATE_TRANSITION_DELAY = 2300;
  static constexpr int TIMES_UP_ANIMATION_DURATION_MILLI = 4000;

  void InitComponent() override;
  void UpdateByPartiesMode() override;
  void ExecuteHomeAction() override;
  void InitOnboarding();
  Ref<DailyChallengeIcon> Icon() const { return _dailyChallengeIcon; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void TurnOff();
  void UnlockDailyChallenge();
  void OnOnboardingDone();
  void OnStateChanged(int status);
  Task<> AddCompletedCard();
  void ChangeState();
  Task<> OnSwitchToFailOrWinState();
  Task<> OpenDcPopupOnLeavingRunningState();
  Task<> TransitToRunningState();
  Task<> AskAheadForRunningState();
  void OnRewardsClaimed();
  Task<> UpdateHomeDataAfterReward();
  void UpdateHomeVisualAfterDcEnd();
  Task<> OnPopupClosedAfterStateDone(bool isOngoing);
  void Resolve();
  int CompletedCards() const;
  int LevelsWon() const;
  bool IsUnlocked() const;

  int _currentChallengeState = 0;
  int _lastChallengeState = 0;
  Ref<DailyChallengeIcon> _dailyChallengeIcon;
  Ref<DailyChallengeManager> _dailyChallengeManager;
  bool _isJustUnlocked = false;
  bool _isChangingState = false;
  bool _isNewLevelWonCardPending = false;
  // Between the start of a turn and its resolution.
  bool _isActing = false;
};

}  // namespace mm
