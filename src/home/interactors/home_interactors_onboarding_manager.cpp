/*
 * Picks the onboarding step that is due and runs it as a turn of the home's queue. A step comes
 * either from a feature unlock, which fills the _onboardingIdToSet slot, or from the profile and
 * the home's managers; the update then requests a turn, and ExecuteHomeAction moves the step from
 * the slot to StartOnboarding. _isOnboardingInProccess stays true until OnOnboardingDone, which
 * ends the turn and looks for the next step.
 */
#include "home/interactors/home_interactors_onboarding_manager.h"

#include "cards/play_deck/home_play_manager.h"
#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/wexa_main.h"
#include "meta/parties/fans_screen/home_fans_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"

namespace mm {
namespace {

// Values of the profile's onboarding state.
constexpr int kBeforeFirstPlay = 1;
constexpr int kBeforeFirstTask = 2;
constexpr int kBeforeSecondPlay = 3;

constexpr float kPlayHandDelay = 1;
constexpr float kSecondPlayDelay = 1;
// Both offsets depend on the numeric order of OnboardingIndex and FEATURES: step n is raised as n
// - 4 and marked complete as feature n + 2. Moving a value in either enum can break this without a
// compile error.
constexpr int CARDS_TYPE_ONBOARDING_OFFSET = 4;
constexpr int kCardsTypeFeatureOffset = 2;

std::optional<OnboardingIndex> StepOf(FEATURES feature) {
  switch (feature) {
    case FEATURES::FRIENDZONE:
      return OnboardingIndex::FriendsZone;
    case FEATURES::SILVER_CARD:
      return OnboardingIndex::CardsTypeSilver;
    case FEATURES::GOLD_CARD:
      return OnboardingIndex::CardsTypeGold;
    case FEATURES::DIAMOND_CARD:
      return OnboardingIndex::CardsTypeDiamond;
    case FEATURES::DAILY_CHALLENGE:
      return OnboardingIndex::DailyChallenge;
    case FEATURES::TOURNAMENTS:
      return OnboardingIndex::Tournaments;
    case FEATURES::LEADERBOARD:
      return OnboardingIndex::Leaderboard;
    default:
      return std::nullopt;
  }
}

}  // namespace

void HomeInteractorsOnboardingManager::OnCreate() {
  _priority = ONBOARDING_PRIORITY;
  AddToHomesInteractorsList();
  Get<DataManager>().OnNewFeatureUnlocked.Subscribe(
      *this, &HomeInteractorsOnboardingManager::OnFeatureUnlocked);
}

void HomeInteractorsOnboardingManager::InitComponent() {
  // The step is requested before readiness is reported. The other way round, the last ready report
  // could unlock the home while this request is still missing from the queue.
  UpdateByPartiesMode();
  HomeInteractorComponent::InitComponent();
}

bool HomeInteractorsOnboardingManager::IsInitPlayOnboardingOn() const {
  const int state = Get<DataManager>().getOnboardingState();
  return _isOnboardingInProccess && (state == kBeforeFirstPlay || state == kBeforeSecondPlay);
}

void HomeInteractorsOnboardingManager::UpdateByPartiesMode() {
  if (_isOnboardingInProccess) return;
  // A step set by an unlock goes ahead of one worked out from the profile.
  if (!_onboardingIdToSet) _onboardingIdToSet = GetOnboardingStepIndex();
  if (!_onboardingIdToSet) return DoneProccessingWithNoAction();
  RequestHomeAction(true);
}

void HomeInteractorsOnboardingManager::OnFeatureUnlocked(FEATURES feature) {
  // The slot holds one step, so a later unlock replaces an earlier one that has not started; a
  // feature without a step leaves it as it is.
  if (const auto step = StepOf(feature)) _onboardingIdToSet = step;
  UpdateByPartiesMode();
}

std::optional<OnboardingIndex> HomeInteractorsOnboardingManager::GetOnboardingStepIndex() {
  auto& data = Get<DataManager>();
  const int state = data.getOnboardingState();
  const bool hasCard = Get<WexaMain>().NumOfPlayableCards() > 0;
  // Without a playable card, state 1 falls through to the fans, party and silver checks.
  if (state == kBeforeFirstPlay && hasCard) return OnboardingIndex::FirstPlay;
  if (state == kBeforeFirstTask) return OnboardingIndex::FirstTask;
  if (state == kBeforeSecondPlay) {
    if (hasCard) return OnboardingIndex::SecondPlay;
    // With no card to play, the second play is passed over: the profile moves on, and the checks
    // below wait for a later update.
    data.nextOnboarding();
    return std::nullopt;
  }
  if (Home().homeFansManager->IsFansOnboardingStep()) return OnboardingIndex::Fans;
  if (Home().homeTasksManager->CheckForCompletePartyAction()) return OnboardingIndex::CompleteParty;
  if (IsSilverStepOwed()) return OnboardingIndex::CardsTypeSilver;
  return std::nullopt;
}

// The tier button stays hidden until this step has run, so it is not allowed to get lost.
bool HomeInteractorsOnboardingManager::IsSilverStepOwed() const {
  const ProgressionManager& progression = *Get<DataManager>().progressionManager;
  return progression.IsFeatureUnlocked(FEATURES::SILVER_CARD) &&
         !progression.IsOnBoardingComplete(FEATURES::SILVER_CARD);
}

void HomeInteractorsOnboardingManager::ExecuteHomeAction() {
  HomeInteractorComponent::ExecuteHomeAction();
  // A resolution that nobody was asked for gives a running step its turn again.
  if (_isOnboardingInProccess) return;
  if (!_onboardingIdToSet) return HomeActionResolved();
  // Raised before the start, because a step without an owner can finish inside StartOnboarding;
  // set afterwards, it would stay true and block later steps.
  _isOnboardingInProccess = true;
  StartOnboarding(*std::exchange(_onboardingIdToSet, std::nullopt));
}

void HomeInteractorsOnboardingManager::OnOnboardingDone() {
  // Cleared first, because UpdateManagers skips this manager while a step runs and the next step
  // would not be looked for.
  _isOnboardingInProccess = false;
  HomeActionResolved();
  _onboardingIdToSet.reset();
  Interactors().UpdateManagers();
}

void HomeInteractorsOnboardingManager::SetSecondPlayOnboarding() {
  Home().homePlayManager->SetPlayOnBoarding(kPlayHandDelay);
}

void HomeInteractorsOnboardingManager::StartOnboarding(OnboardingIndex step) {
  BottomBarManager& bottomBar = *Find<MainSceneManager>()->bottomBarManager;
  // Needed even with forceMoveHome, since the first turn after set-up runs without the pager move.
  if (!Home().IsScreenVisibilityOn()) bottomBar.OnHomeButtonPressed();
  switch (step) {
    case OnboardingIndex::FirstPlay:
      return Home().homePlayManager->SetPlayOnBoarding(kPlayHandDelay);
    case OnboardingIndex::FirstTask:
      Home().homeTasksManager->SetFirstTaskOnboarding();
      return;
    case OnboardingIndex::SecondPlay:
      After(kSecondPlayDelay, [this] { SetSecondPlayOnboarding(); });
      return;
    case OnboardingIndex::Fans:
      Home().homeFansManager->SetFansOnboarding();
      return;
    case OnboardingIndex::CompleteParty:
      Home().homeTasksManager->SetCompletePartyOnboarding();
      return;
    case OnboardingIndex::CardsTypeSilver:
    case OnboardingIndex::CardsTypeGold:
    case OnboardingIndex::CardsTypeDiamond:
      return StartCardsTypeStep(step);
    case OnboardingIndex::DailyChallenge:
      return StartStepOf(DailyChallengeOnboarding);
    case OnboardingIndex::Tournaments:
      return StartStepOf(EventsOnboarding);
    case OnboardingIndex::Leaderboard:
      return bottomBar.OnboardingTab(MainTabs::LeaderBoard);
    case OnboardingIndex::FriendsZone:
      FriendsZoneOnboarding.Raise();
      return bottomBar.OnboardingTab(MainTabs::FriendsZone);
  }
}

void HomeInteractorsOnboardingManager::StartCardsTypeStep(OnboardingIndex step) {
  const int number = static_cast<int>(step);
  const bool hasOwner = CardsTypeOnboarding.HasSubscribers();
  CardsTypeOnboarding.Raise(number - CARDS_TYPE_ONBOARDING_OFFSET);
  Get<DataManager>().progressionManager->SetOnBoardingComplete(
      static_cast<FEATURES>(number + kCardsTypeFeatureOffset));
  // Comes after the completion mark: OnOnboardingDone looks for the next step at once, and an
  // unmarked silver step would be found again without end.
  if (!hasOwner) OnOnboardingDone();
}

void HomeInteractorsOnboardingManager::StartStepOf(const Event<>& owners) {
  // With no subscriber nobody would report back, so the turn ends here and the home is not left
  // locked.
  if (!owners.HasSubscribers()) return OnOnboardingDone();
  owners.Raise();
}

}  // namespace mm
