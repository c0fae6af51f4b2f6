/*
 * Plays the changes of the daily challenge on the home, one turn of the home's queue at a time. A
 * state change or a newly won level asks for a turn, ExecuteHomeAction picks the card, the state
 * change or nothing, and Resolve gives the turn back. Several paths end much later, after
 * animations, a claimed gift or a closed popup. _isActing marks an open turn, and _isChangingState
 * keeps new requests out until the change is through.
 */
#include "meta/daily_challenge/home/daily_challenge_home_manager.h"

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/interactors/home_interactors_onboarding_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/daily_challenge/home/active_daily_challenge_progression_view.h"
#include "meta/daily_challenge/home/daily_challenge_home_animations.h"
#include "meta/daily_challenge/home/daily_challenge_icon.h"
#include "meta/daily_challenge/popup/daily_challenge_popup_manager.h"

namespace mm {
namespace {

using namespace DAILY_CHALLENGE_STATUS;

constexpr int kStartVisualsMs = 500;
constexpr int kStartAnimationMs = 5500;
constexpr int kPopupAfterRewardMs = 3250;
constexpr int kVisualsAfterPopupMs = 500;
constexpr int kRetryResolveMs = 1000;

// Both ends of a challenge share one path, and the result is also what RequestHomeAction is given
// for a state change.
bool IsOver(int status) { return status == WIN || status == FAIL; }

}  // namespace

void DailyChallengeHomeManager::OnCreate() {
  _priority = DAILY_CHALLENGE_PRIORITY;
  auto& hub = Get<DataManager>();
  // Subscribed even while the feature is locked, since the onboarding is what unlocks and shows it
  // later.
  if (!hub.progressionManager->IsOnBoardingComplete(FEATURES::DAILY_CHALLENGE)) {
    Interactors().homeInteractorsOnboardingManager->DailyChallengeOnboarding.Subscribe(
        *this, &DailyChallengeHomeManager::InitOnboarding);
  }
  if (IsUnlocked()) {
    AddToHomesInteractorsList();
  } else {
    TurnOff();
  }
}

// The flag alone is not enough: InitComponent uses the challenge service without a check, so that
// must exist too.
bool DailyChallengeHomeManager::IsUnlocked() const {
  return Get<DataManager>().IsFeatureUnlocked(FEATURES::DAILY_CHALLENGE) &&
         Get<DataManager>().dailyChallengeManager;
}

void DailyChallengeHomeManager::TurnOff() {
  RemoveFromHomesInteractorsList();
  if (_dailyChallengeIcon) _dailyChallengeIcon->Destroy();
  SetActive(false);
}

void DailyChallengeHomeManager::OnStart() {
  if (const auto& manager = Get<DataManager>().dailyChallengeManager) {
    Home().homeVisualManager->CheckAndAdjustOnDailyChallengeStateChange(
        manager->GetCurrentDailyChallenge().GetStatus());
  }
}

void DailyChallengeHomeManager::OnDestroy() {
  // Find with a check, because the data manager may already be gone when this node is destroyed.
  if (const auto& hub = Find<DataManager>()) hub->DailyChallengeStateChanged.Unsubscribe(*this);
  HomeInteractorComponent::OnDestroy();
}

void DailyChallengeHomeManager::InitComponent() {
  auto& hub = Get<DataManager>();
  // InitComponent can run more than once, for UnlockDailyChallenge also calls it; dropping the old
  // subscription first leaves just one.
  hub.DailyChallengeStateChanged.Unsubscribe(*this);
  hub.DailyChallengeStateChanged.Subscribe(*this, &DailyChallengeHomeManager::OnStateChanged);
  _dailyChallengeManager = hub.dailyChallengeManager;
  // Starting with both states equal means that the state found on entry is not played as a change.
  _lastChallengeState = _currentChallengeState =
      _dailyChallengeManager->GetCurrentDailyChallenge().GetStatus();
  if (!_dailyChallengeIcon) {
    _dailyChallengeIcon = Add<DailyChallengeIcon>();
    // A feature unlocked just now keeps its icon back, so that UnlockDailyChallenge can bring it
    // in with an animation.
    if (!_isJustUnlocked) _dailyChallengeIcon->ShowIconImmediately();
  }
  Home().AddDefaultTimedInteractor(*this);
  if (!_isJustUnlocked) DoneProccessingWithNoAction();
  HomeInteractorComponent::InitComponent();
}

void DailyChallengeHomeManager::InitOnboarding() {
  UnlockDailyChallenge();
  _dailyChallengeIcon->StartOnboarding();
  // Cleared only after the unlock and the start of the onboarding; until then the flag keeps
  // InitComponent from showing the icon at once and ExecuteHomeAction from playing a state change.
  _isJustUnlocked = false;
  Interactors().homeInteractorsOnboardingManager->DailyChallengeOnboarding.Unsubscribe(*this);
}

void DailyChallengeHomeManager::UnlockDailyChallenge() {
  SetActive(true);
  // Has to be set before InitComponent, which reads it.
  _isJustUnlocked = true;
  AddToHomesInteractorsList();
  Home().AddDefaultTimedInteractor(*this);
  InitComponent();
  _dailyChallengeIcon->ShowIconWithAnimation();
  _dailyChallengeIcon->OnboardingDone.Subscribe(*this,
                                                &DailyChallengeHomeManager::OnOnboardingDone);
}

void DailyChallengeHomeManager::OnOnboardingDone() {
  _dailyChallengeIcon->OnboardingDone.Unsubscribe(*this);
  Get<DataManager>().progressionManager->SetOnBoardingComplete(FEATURES::DAILY_CHALLENGE);
  Interactors().OnOnboardingDone();
}

void DailyChallengeHomeManager::OnStateChanged(int status) {
  _currentChallengeState = status;
  // During a change the new state is only recorded, as the sequence under way reads
  // _currentChallengeState itself. A restart from the end popup comes in this way.
  if (!_isChangingState) RequestHomeAction(IsOver(status));
}

int DailyChallengeHomeManager::CompletedCards() const {
  return _dailyChallengeIcon ? _dailyChallengeIcon->Progression().NumOfCompletedCards() : 0;
}

int DailyChallengeHomeManager::LevelsWon() const {
  return _dailyChallengeManager
             ? _dailyChallengeManager->GetCurrentDailyChallenge().GetLevelsWonCount()
             : 0;
}

// Each path through this pass reports exactly once, either that there is nothing to do or that a
// turn is wanted. A card is owed when fewer cards are completed than levels won, for example 2
// cards against 3 wins.
void DailyChallengeHomeManager::UpdateByPartiesMode() {
  // An account restore makes the service anew.
  if (!_dailyChallengeManager) _dailyChallengeManager = Get<DataManager>().dailyChallengeManager;
  if (!_dailyChallengeManager) return DoneProccessingWithNoAction();
  const DailyChallenge& challenge = _dailyChallengeManager->GetCurrentDailyChallenge();
  const bool lacksCard = CompletedCards() < LevelsWon();
  if (_currentChallengeState == READY || _currentChallengeState == ONGOING) {
    if (_currentChallengeState == ONGOING && lacksCard &&
        _dailyChallengeIcon->CurrentLook() == ONGOING) {
      _isNewLevelWonCardPending = true;
      return RequestHomeAction(true);
    }
    if (_currentChallengeState == _lastChallengeState) return DoneProccessingWithNoAction();
  } else if (_currentChallengeState == WIN && !challenge.GetIsClaimedReward() && lacksCard) {
    // The challenge is won but its last card has not been shown, so the running look is brought
    // back for that card before the win is played.
    _dailyChallengeIcon->ToggleState(ONGOING);
    _isNewLevelWonCardPending = true;
    _dailyChallengeIcon->EndFlowStarted();
    return RequestHomeAction(true);
  } else if (_currentChallengeState == _lastChallengeState) {
    return DoneProccessingWithNoAction();
  }
  // The state change has asked for a turn already; asking again is this pass's report.
  RequestHomeAction(IsOver(_currentChallengeState));
}

void DailyChallengeHomeManager::ExecuteHomeAction() {
  // A call during an open turn is ignored; Resolve clears the flag.
  if (std::exchange(_isActing, true)) return;
  HomeInteractorComponent::ExecuteHomeAction();
  // An owed card goes before the state change. For a finished challenge AddCompletedCard then
  // plays the end in the same turn.
  if (_isNewLevelWonCardPending) {
    _dailyChallengeIcon->AdjustByState(ONGOING);
    AddCompletedCard();
  } else if (!_isChangingState && !_isJustUnlocked) {
    ChangeState();
  } else {
    Resolve();
  }
  // Recorded while the coroutines started above may still be running, so the next pass does not
  // take the same state for a new change.
  _lastChallengeState = _currentChallengeState;
}

void DailyChallengeHomeManager::Resolve() {
  // Cleared before the report, so that a turn granted in response is not turned away by
  // ExecuteHomeAction.
  _isActing = false;
  HomeActionResolved();
}

Task<> DailyChallengeHomeManager::AddCompletedCard() {
  _isNewLevelWonCardPending = false;
  if (IsOver(_currentChallengeState)) {
    co_await WaitMs(CARD_ANIMATION_DELAY);
    // This path does not go through ChangeState, so the flag is set here.
    _isChangingState = true;
    co_await OnSwitchToFailOrWinState();
    co_return;
  }
  co_await WaitMs(CARD_ANIMATION_STATE_TRANSITION_DELAY);
  Resolve();
}

// Only the last branch finishes on the spot. The other two leave the turn open, and the coroutines
// they start clear the flag and resolve it.
void DailyChallengeHomeManager::ChangeState() {
  _isChangingState = true;
  if (IsOver(_currentChallengeState)) {
    OnSwitchToFailOrWinState();
  } else if (_currentChallengeState == ONGOING) {
    TransitToRunningState();
  } else {
    _dailyChallengeIcon->ToggleState(READY);
    Home().homeVisualManager->CheckAndAdjustOnDailyChallengeStateChange(READY);
    _isChangingState = false;
    Resolve();
  }
}

Task<> DailyChallengeHomeManager::OnSwitchToFailOrWinState() {
  if (!_dailyChallengeManager) {
    _isChangingState = false;
    Resolve();
    co_return;
  }
  if (_currentChallengeState == WIN) {
    const DailyChallenge& challenge = _dailyChallengeManager->GetCurrentDailyChallenge();
    // With the reward already claimed there is no gift to show, so the home is updated and the
    // popup follows directly.
    if (challenge.GetIsClaimedReward()) {
      UpdateHomeVisualAfterDcEnd();
      co_await OpenDcPopupOnLeavingRunningState();
      co_return;
    }
    _dailyChallengeIcon->ShowGiftAnimation();
    _dailyChallengeIcon->RewardClaimed.Subscribe(*this,
                                                 &DailyChallengeHomeManager::OnRewardsClaimed);
    // The turn stays open here; OnRewardsClaimed takes it further once the player has the gift.
    co_return;
  }
  // The time's up sequence starts from the hourglass of the running look, so it is skipped when
  // the icon shows another look. It is not awaited; the wait below sets the pace.
  if (_dailyChallengeIcon->CurrentLook() == ONGOING) {
    _dailyChallengeIcon->PlayTimesUpSequence();
    co_await WaitMs(TIMES_UP_ANIMATION_DURATION_MILLI);
  }
  co_await OpenDcPopupOnLeavingRunningState();
}

// Completes once the popup has been asked for, not when it closes. The turn ends in
// OnPopupClosedAfterStateDone, which the callback subscribes.
Task<> DailyChallengeHomeManager::OpenDcPopupOnLeavingRunningState() {
  // Over this interactor's own turn, so outside the home's queue of popups.
  Find<MainSceneManager>()->popupsManager->ShowPopup(
      DailyChallengePopupManager::kSceneName,
      {this, [this] {
         const auto popup = _dailyChallengeIcon->SetPopupData();
         if (!popup) return;
         popup->OnClaimRewardClicked.Subscribe(*this, &DailyChallengeHomeManager::OnRewardsClaimed);
         popup->OnClosedAfterChallengeEnded.Subscribe(
             *this, &DailyChallengeHomeManager::OnPopupClosedAfterStateDone);
         popup->OnOpenedAfterChallengeEnded.Subscribe(
             *this, &DailyChallengeHomeManager::UpdateHomeVisualAfterDcEnd);
       }});
  co_return;
}

Task<> DailyChallengeHomeManager::TransitToRunningState() {
  HomeManager& home = Home();
  auto& animation = home.Add<DailyChallengeStartAnimation>();
  animation.Stretch();
  // Runs alongside this coroutine, in the half second before the look changes.
  AskAheadForRunningState();
  co_await WaitMs(kStartVisualsMs);
  home.homeVisualManager->CheckAndAdjustOnDailyChallengeStateChange(ONGOING);
  _dailyChallengeIcon->ToggleState(ONGOING);
  // The two waits add up to 6 seconds, so the start animation, 5.5 seconds long, has faded out
  // before it is destroyed.
  co_await WaitMs(kStartAnimationMs);
  animation.Destroy();
  _isChangingState = false;
  Resolve();
}

// The frame that changes to the running look, half a second after the start's, took the deck's
// theme and the look's pictures, waited for them and batched the home again. Asked for in the
// frames after the start's own, a part a frame, they are made on the workers meanwhile.
Task<> DailyChallengeHomeManager::AskAheadForRunningState() {
  co_await WaitFrames();
  Home().homeVisualManager->AskAheadForDailyChallengeState(ONGOING);
  co_await WaitFrames();
  if (_dailyChallengeIcon) _dailyChallengeIcon->AskAheadForRunningLook();
}

// Reached from the gift on the home as well as from the claim button in the popup.
void DailyChallengeHomeManager::OnRewardsClaimed() {
  _dailyChallengeIcon->RewardClaimed.Unsubscribe(*this);
  _dailyChallengeIcon->HideGiftAnimation();
  UpdateHomeDataAfterReward();
}

Task<> DailyChallengeHomeManager::UpdateHomeDataAfterReward() {
  // Leaves the reward time to play before the popup covers it; the home then changes half a second
  // after the popup was asked for.
  co_await WaitMs(kPopupAfterRewardMs);
  co_await OpenDcPopupOnLeavingRunningState();
  co_await WaitMs(kVisualsAfterPopupMs);
  UpdateHomeVisualAfterDcEnd();
}

void DailyChallengeHomeManager::UpdateHomeVisualAfterDcEnd() {
  Home().homeVisualManager->CheckAndAdjustOnDailyChallengeStateChange(_currentChallengeState);
  _dailyChallengeIcon->ToggleState(_currentChallengeState);
}

Task<> DailyChallengeHomeManager::OnPopupClosedAfterStateDone(bool isOngoing) {
  if (isOngoing) {
    _dailyChallengeIcon->OnRetry();
    Home().homeVisualManager->CheckAndAdjustOnDailyChallengeStateChange(ONGOING);
    // The player has restarted the challenge from the popup. Setting both states keeps the next
    // pass from seeing a change and playing the start animation again.
    _currentChallengeState = _lastChallengeState = ONGOING;
  }
  co_await WaitMs(kRetryResolveMs);
  _isChangingState = false;
  // Resolves only a turn that is still open, so the home is not told twice.
  if (_isActing) Resolve();
}

}  // namespace mm
