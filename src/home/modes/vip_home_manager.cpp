/*
 * Runs the home while VIP mode is on, driven by CheckAndAdjustVIPState. The kVipOnboardingKey
 * preference decides the path: until it is 1 the welcome runs, from ExecuteHomeAction through the
 * entrance popup to OnVIPEntered and OnVIPOnboardingDone; afterwards UpdateState keeps the lounge
 * up and watches for the end of the week. A finished week is claimed, and CheckIfExitTrigger asks
 * the mode manager for a switch if the data no longer calls for VIP. Leaving deletes the
 * preference, so the next entry starts with the welcome again.
 */
#include "home/modes/vip_home_manager.h"

#include "engine/core/waits.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/modes/platform_mode_manager.h"
#include "home/modes/vip_prefab_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "hosting/flow/popups_manager.h"
#include "meta/events/home/home_tournaments_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/party_manager.h"
#include "meta/vip_board/home/vip_league_button_manager.h"
#include "meta/vip_board/home/vip_week_ended.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr float kSlideOutSeconds = 0.5f;
constexpr float kExitCheckSeconds = 1;
// Long enough for the curtains, or the next party, to have covered what is removed.
constexpr float kCoveredSeconds = 2;
constexpr float kCurtainsOpenSeconds = 2;
constexpr const char* kHandLockName = "VIPOnboardingHand";

}  // namespace

void VipHomeManager::OnCreate() {
  _priority = VIP_PRIORITY;
  AddToHomesInteractorsList();
}

void VipHomeManager::InitComponent() {
  UpdateInteractionComponent();
  HomeInteractorComponent::InitComponent();
}

bool VipHomeManager::VipLeagueThemeOn() const { return Prefs().GetInt(kVipOnboardingKey, 0) == 1; }

TournamentPtr VipHomeManager::CurrentVipTournament() const {
  return Get<TournamentManager>().GetVipTournament();
}

Sprite VipHomeManager::VipGamesBg() const {
  return currentVIPPrefabManager ? VIPPrefabManager::GamesBg(GetBackGroundIndex()) : Sprite();
}

int VipHomeManager::GetBackGroundIndex() const {
  const TournamentPtr week = CurrentVipTournament();
  // Boards count from 1 and backgrounds from 0, so board 2 gives 1; with no week or no board the
  // first background is used.
  return week && week->boardId ? *week->boardId - 1 : 0;
}

bool VipHomeManager::IsWeekFinished() const {
  const TournamentPtr week = CurrentVipTournament();
  return week && week->status == TOURNAMENT_STATUS::FINISHED;
}

void VipHomeManager::CheckAndAdjustVIPState() {
  if (!IsVipModeState()) return;
  if (VipLeagueThemeOn()) {
    UpdateState();
  } else if (Interactors().platformModeManager->isSwitchingMode) {
    // The switch holds the queue until the welcome is over, so the welcome cannot wait for a turn.
    ExecuteHomeAction();
  } else {
    RequestHomeAction(true);
  }
  if (vipLeagueButtonManager->IsActiveInHierarchy()) {
    vipLeagueButtonManager->SetData(IsVipOnboarding());
  }
  // While the welcome runs, the turn stays open until OnVIPOnboardingDone ends it.
  if (!_isOnInit) DoneProccessingWithNoAction();
}

void VipHomeManager::UpdateState() {
  // Still off when the welcome was seen in an earlier run, so the lounge is built now; after a
  // welcome, OnVIPEntered has already turned it on.
  if (!isVipComponentsOn) {
    ShowLeagueButton(true);
    ToggleVipComponnets(true);
  }
  if (IsWeekFinished()) {
    CheckForVipEnded();
  } else if (_hasFinishedWeek) {
    CheckIfExitTrigger();
  }
}

void VipHomeManager::CheckForVipEnded() {
  if (!IsWeekFinished()) return;
  _hasFinishedWeek = true;
  auto& tournaments = Get<TournamentManager>();
  const int weekId = CurrentVipTournament()->tournament_id;
  // With a reward, the claim waits until the popup has loaded; without one there is nothing to
  // show, so the week is claimed and the exit check runs at once.
  if (tournaments.GetRewardData(weekId)) {
    Interactors().AskShowPopup("VipWeekEnded", {this, [this] { OnEventWinLoaded(); }});
  } else {
    tournaments.ClaimTournamentReward(weekId);
    tournaments.SetNextVipTournament(0);
    CheckIfExitTrigger();
  }
}

void VipHomeManager::OnEventWinLoaded() {
  // The local pointer keeps the finished week alive for the popup, even if claiming replaces the
  // current tournament.
  if (const TournamentPtr week = CurrentVipTournament()) {
    Get<TournamentManager>().ClaimTournamentReward(week->tournament_id);
    Find<VipWeekEnded>()->SetVipWeekData(*week);
  }
  Home().homeTournamentsManager->UpdateTournamentsData(false, false);
}

Task<> VipHomeManager::CheckIfExitTrigger() {
  if (_hasFinishedWeek) {
    Get<TournamentManager>().UpdateVipEnding();
    co_await WaitSeconds(kExitCheckSeconds);
    _hasFinishedWeek = false;
  }
  PlatformModeManager& modes = *Interactors().platformModeManager;
  // Checked after the wait, so the decision rests on the data as it stands then; a switch is asked
  // for only if the home is still in VIP mode.
  if (IsVipModeState() && modes.IsModeToChange()) {
    modes.ChangeCurrentModeAndAdjustPlatform(PlatformModeManager::kDataMode);
  }
}

void VipHomeManager::ExecuteHomeAction() {
  // The flag stays set until the welcome ends, so a second call meanwhile does not start it again.
  if (std::exchange(_isOnInit, true)) return;
  ShowLeagueButton(true);
  SetOnboardingState();
}

Task<> VipHomeManager::SetOnboardingState() {
  // Comes before the preference is written, so the lounge is built in its onboarding form, with
  // the stage hidden.
  LoadBundle();
  if (Interactors().platformModeManager->isSwitchingMode) {
    ToggleHomeComponentsOff(kSlideOutSeconds);
    co_await WaitSeconds(kSlideOutSeconds);
  } else {
    ToggleHomeComponentsOff(0);
    co_await WaitFrames();
    // The button may have been inactive when CheckAndAdjustVIPState ran, in which case its data
    // was not set there.
    vipLeagueButtonManager->SetData(IsVipOnboarding());
  }
  currentVIPPrefabManager->OnVIPOnboarding();
  Find<MainSceneManager>()->popupsManager->ShowPopup("VIPLeagueEntrancePopup",
                                                     {this, [this] { DestroyLastParty(); }});
}

void VipHomeManager::LoadBundle() {
  currentVIPPrefabManager = vipPrefabContainer->Add<VIPPrefabManager>(IsVipOnboarding());
}

void VipHomeManager::DestroyLastParty() {
  if (const auto party = Home().partyManager->CurrentParty()) party->DestroyAfter(kCoveredSeconds);
}

void VipHomeManager::OnVIPEntered() {
  // The preference doubles as a guard: once it is 1, another call does nothing.
  if (VipLeagueThemeOn()) return;
  if (const TournamentPtr week = CurrentVipTournament(); week && week->showOnboarding) {
    vipLeagueButtonManager->handAnim = Find<MainSceneManager>()->InstantiateHandAnimAndLockHome(
        vipLeagueButtonManager->HandSpot(), HomeMainPopupType::VIP);
  }
  currentVIPPrefabManager->OnVIPOpen();
  ToggleVipComponnets(true);
  // Must precede the state check below, which would otherwise take the welcome branch again
  // instead of UpdateState.
  Prefs().SetInt(kVipOnboardingKey, 1);
  CheckAndAdjustVIPState();
  After(kCurtainsOpenSeconds, [this] { OnVIPOnboardingDone(); });
}

void VipHomeManager::OnVIPOnboardingDone() {
  Home().homeVisualManager->ToggleHomeComponents(true);
  _isOnInit = false;
  PlatformModeManager& modes = *Interactors().platformModeManager;
  // The queue ignores resolutions during a switch, so there the turn has to end through
  // DoneSwitchingMode, which clears the flag first.
  if (modes.isSwitchingMode) {
    modes.DoneSwitchingMode();
  } else {
    HomeActionResolved();
  }
  KeepHomeLockedUnderHand();
}

// The end of the turn unlocks the home; while the hand still points at the league, only the
// league may be pressed, so that no popup opens under the hand.
void VipHomeManager::KeepHomeLockedUnderHand() {
  if (!vipLeagueButtonManager->handAnim.IsAlive()) return;
  Home().ManualLock(kHandLockName, true);
  Home().AdjustOnboardingButtonsLogic(HomeMainPopupType::VIP);
}

void VipHomeManager::ExitVipMode() {
  Prefs().DeleteKey(kVipOnboardingKey);
  ShowLeagueButton(false);
  ToggleVipComponnets(false);
  if (currentVIPPrefabManager) currentVIPPrefabManager->DestroyAfter(kCoveredSeconds);
}

void VipHomeManager::ToggleHomeComponentsOff(float time) {
  Home().homeVisualManager->ToggleHomeComponents(false, time);
}

void VipHomeManager::ToggleVipComponnets(bool isStateOn) {
  isVipComponentsOn = isStateOn;
  // After a welcome the lounge already exists; without one it is built here, and as
  // IsVipOnboarding is then false it shows at once.
  if (isStateOn && !currentVIPPrefabManager) LoadBundle();
  Home().homeVisualManager->AdjustOnVIPStateChange(isStateOn);
}

void VipHomeManager::ShowLeagueButton(bool toShow) {
  Home().homeTasksManager->tasksButton->SetActive(!toShow);
  vipLeagueButtonManager->SetActive(toShow);
}

}  // namespace mm
