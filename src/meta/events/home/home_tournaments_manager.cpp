/*
 * Keeps a column of event buttons in step with the tournament manager's current list, and plays
 * the goal flights, message bubbles, intro and onboarding that belong to them.
 * UpdateTournamentsData is the central step: it syncs the buttons, then either reports done at
 * once or starts the reward flights, which report done when their wait is over. The buttons answer
 * through events, which open the intro, finish the onboarding or clear an event that ended without
 * a prize. Three flags carry state between calls: an onboarding under way, messages waiting for a
 * turn, and rewards that belong to an ended level.
 */
#include "meta/events/home/home_tournaments_manager.h"

#include <cmath>

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/interactors/home_interactors_onboarding_manager.h"
#include "home/layout/safe_area.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"
#include "meta/events/home/tournament_container_manager.h"
#include "meta/events/intro/event_intro_view.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "platform/lists.h"

namespace mm {
namespace {

constexpr float kButtonSpacing = 24;

TournamentManager& Events(const Object& context) {
  return *context.Get<DataManager>().tournamentInstance;
}

}  // namespace

void HomeTournamentsManager::Build() {
  _tournamentsContainerList = Placed(Add<Column>(LayoutOptions{.spacing = kButtonSpacing}),
                                     {.name = "EventsColumn", .pivot = Anchor::Top});
  _tournamentsContainerList->SetActive(false);
}

void HomeTournamentsManager::OnCreate() {
  _priority = TOURNAMENTS;
  AddToHomesInteractorsList();
}

TournamentList HomeTournamentsManager::TournamentsData() const {
  return Events(*this).GetCurrentTournaments();
}

float HomeTournamentsManager::GetTournamentsRewardsDelay() const {
  if (!IsTournamentsAlive()) return 0;
  const TournamentManager& events = Events(*this);
  // Counts the two lists that RewardList joins for an ended level. Two goals and one disco ball
  // give 3 * 0.5 + 1.2 = 2.7 s; live events with nothing to fly still give 1.2 s.
  const size_t count =
      events.GetUpdatedGoalList().size() + events.GetUpdatedDiscoballsList().size();
  return static_cast<float>(count) * kRewardStepSeconds + kRewardTailSeconds;
}

void HomeTournamentsManager::InitComponent() {
  const std::optional<ProgressionLevel> level =
      Get<DataManager>().progressionManager->GetLevelByFeatureId(FEATURES::TOURNAMENTS);
  // A missing level record counts as no onboarding. Otherwise the flag holds back data-change
  // refreshes until the onboarding is done.
  if (level && !level->isOnBoardingComplete) {
    _isOnboarding = true;
    Interactors().homeInteractorsOnboardingManager->EventsOnboarding.Subscribe(
        *this, &HomeTournamentsManager::StartOnboarding);
  }
  Events(*this).HandleTournamentsChange.Subscribe(*this,
                                                  &HomeTournamentsManager::OnRoruziZerizDataChange);
  UpdateTournamentsData(false, false);
  HomeInteractorComponent::InitComponent();
}

void HomeTournamentsManager::UpdateTournamentsData(bool checkRewards, bool isEndLevel) {
  // Stored for RewardList, which picks its source by it when the flights start.
  _isEndLevelRequest = isEndLevel;
  const TournamentList tournaments = TournamentsData();
  if (tournaments.empty()) {
    _tournamentsContainerList->SetActive(false);
    return DoneProccessingWithNoAction();
  }
  _tournamentsContainerList->SetActive(true);
  AdjustTournamentContainersList(tournaments);
  if (checkRewards) {
    // Started without being awaited. It reports done itself, so this branch must not do so as
    // well.
    CheckAndAdjustTournamentsRewards();
  } else {
    DoneProccessingWithNoAction();
  }
}

void HomeTournamentsManager::AdjustTournamentContainersList(const TournamentList& tournaments) {
  for (const TournamentPtr& tournament : tournaments) {
    // A known event keeps its button and its place in the column; only an unknown id gets a new
    // one, at the end.
    if (TournamentContainerManager* button = ButtonOf(tournament->tournament_id)) {
      button->UpdateTournamentData();
    } else {
      AddContainer(*tournament);
    }
  }
  CheckAndClearFinishedTournaments(tournaments);
}

// The button is set up before it is listened to, so one that is claimed at once stays until the
// next refresh.
void HomeTournamentsManager::AddContainer(const Tournament& tournament) {
  auto& button = _tournamentsContainerList->Add<TournamentContainerManager>();
  if (tournament.type == TOURNAMENT_TYPE::TEAMS) {
    button.TeamEventOnboardingDone.Subscribe(*this, &HomeTournamentsManager::OnOnboardingDone);
  }
  button.OnboardingTapped.Subscribe(*this, &HomeTournamentsManager::OnOnboardingDone);
  button.SetTournamentData(tournament);
  button.OpenIntro.Subscribe(*this, &HomeTournamentsManager::ShowIntro);
  button.FinishedWithNoPrize.Subscribe(*this,
                                       &HomeTournamentsManager::OnTournamentFinishedWithNoPrize);
  _tournamentContainerManagers.push_back(button);
}

void HomeTournamentsManager::CheckAndClearFinishedTournaments(const TournamentList& tournaments) {
  // Matching is by id and not by record, so an event whose record was replaced keeps its button.
  // Empty references to buttons destroyed elsewhere are dropped on the way.
  std::erase_if(_tournamentContainerManagers,
                [&tournaments](const Ref<TournamentContainerManager>& button) {
                  if (!button) return true;
                  if (FindTournament(tournaments, button->TournamentId())) return false;
                  button->Destroy();
                  return true;
                });
}

void HomeTournamentsManager::OnTournamentFinishedWithNoPrize() {
  CheckAndClearFinishedTournaments(TournamentsData());
}

void HomeTournamentsManager::OnRoruziZerizDataChange() {
  if (_isOnboarding) return;
  for (const Ref<TournamentContainerManager>& button : _tournamentContainerManagers) {
    const TournamentPtr tournament = button ? button->TournamentData() : nullptr;
    // Stops at the first Mania button, the only one that this change refreshes.
    if (tournament && tournament->IsMania()) return button->UpdateTournamentData();
  }
}

std::vector<int> HomeTournamentsManager::RewardList() {
  TournamentManager& events = Events(*this);
  if (!_isEndLevelRequest) return events.GetUpdatedFansGoalList();
  std::vector<int> ids = events.GetUpdatedGoalList();
  const std::vector<int>& balls = events.GetUpdatedDiscoballsList();
  // Added to a copy, so the manager's own lists stay untouched. Duplicates are kept: goals {4} and
  // balls {4, 7} give {4, 4, 7}, and event 4 gets two flights, half a second apart.
  ids.insert(ids.end(), balls.begin(), balls.end());
  return ids;
}

Task<> HomeTournamentsManager::CheckAndAdjustTournamentsRewards() {
  if (const std::vector<int> ids = RewardList(); !ids.empty()) {
    co_await AdjustTournamentsReward(ids);
  }
  // Cleared only after RewardList has read it. A later turn without a new end-of-level request
  // then takes the fans goals.
  _isEndLevelRequest = false;
  DoneProccessingWithNoAction();
}

// The icons fly half a second apart; the widget waits for the last to start, and a little more.
Task<> HomeTournamentsManager::AdjustTournamentsReward(std::vector<int> ids) {
  // An id without a button uses up no step. Two ids with buttons start at 500 and 1000 ms, delay
  // ends at 1.5, and the wait is floor(1.5 + 1.2) = 2 s.
  float delay = kRewardStepSeconds;
  for (const int id : ids) {
    TournamentContainerManager* button = ButtonOf(id);
    if (!button) continue;
    button->OnTournamentRewardTask(delay * 1000);
    delay += kRewardStepSeconds;
  }
  co_await WaitSeconds(std::floor(delay + kRewardTailSeconds));
}

TournamentContainerManager* HomeTournamentsManager::ButtonOf(int tournamentId) const {
  for (const Ref<TournamentContainerManager>& button : _tournamentContainerManagers) {
    if (button && button->TournamentId() == tournamentId) return button.Get();
  }
  return nullptr;
}

void HomeTournamentsManager::ShowTournaments() {
  for (const Ref<TournamentContainerManager>& button : _tournamentContainerManagers) {
    if (button) button->ShowIconWithAnimation();
  }
}

void HomeTournamentsManager::CheckAndHandleMessages() {
  if (Events(*this).TournamentMessagesService().UpdatedMessages().empty()) return;
  // The bubbles wait for the home to grant the turn; this flag tells ExecuteHomeAction what the
  // turn was asked for.
  _messagesPending = true;
  RequestHomeAction(true);
}

void HomeTournamentsManager::ExecuteHomeAction() {
  HomeInteractorComponent::ExecuteHomeAction();
  // One turn serves either the messages or the rewards. Taking the flag down here sends the next
  // turn to the rewards unless new messages ask again. The reward task ends its own turn, while
  // the messages resolve theirs without waiting for the bubbles.
  if (!std::exchange(_messagesPending, false)) {
    CheckAndAdjustTournamentsRewards();
    return;
  }
  ShowMessages();
  HomeActionResolved();
}

void HomeTournamentsManager::ShowMessages() {
  TournamentMessages& messages = Events(*this).TournamentMessagesService();
  for (const TournamentMessage& message : messages.UpdatedMessages()) {
    if (TournamentContainerManager* button = ButtonOf(message.TournamentId)) {
      button->ShowMessageBubble(message.MessageType);
    }
  }
  // Cleared after the loop that reads them. A message whose event has no button is dropped too, so
  // it does not ask for another turn.
  messages.ClearAllMessages();
}

void HomeTournamentsManager::ShowIntro(const Tournament& tournament) {
  HomeManager& home = Home();
  // Added under the safe area, an ancestor, and not inside the column of buttons.
  _eventIntroView = FindAncestor<SafeArea>()->Add<EventIntroView>();
  _eventIntroView->SetData(tournament, home, *Find<MainSceneManager>()->bottomBarManager);
  _eventIntroView->IntroClosed.Subscribe(*this, [this](int) { HideIntro(); });
}

void HomeTournamentsManager::HideIntro() {
  if (_eventIntroView) {
    _eventIntroView->IntroClosed.Unsubscribe(*this);
    _eventIntroView->Destroy();
  }
  // During the onboarding, closing the intro is also what completes it.
  if (_isOnboarding) OnOnboardingDone();
}

void HomeTournamentsManager::StartOnboarding() {
  Interactors().homeInteractorsOnboardingManager->EventsOnboarding.Unsubscribe(*this);
  // Refreshed first, so that the onboarding points at a button of the current list. If there is
  // none, it ends at once, and the interactors are still told.
  UpdateTournamentsData(false, false);
  if (_tournamentContainerManagers.empty() || !_tournamentContainerManagers.front()) {
    return OnOnboardingDone();
  }
  _tournamentContainerManagers.front()->AdjustForOnboarding();
}

void HomeTournamentsManager::OnOnboardingDone() {
  // With no button, the onboarding ends but is not recorded as complete, so a later InitComponent
  // can prepare it again.
  if (!_tournamentContainerManagers.empty()) {
    Get<DataManager>().progressionManager->SetOnBoardingComplete(FEATURES::TOURNAMENTS);
  }
  Interactors().OnOnboardingDone();
  _isOnboarding = false;
}

}  // namespace mm
