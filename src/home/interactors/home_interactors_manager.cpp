/*
 * Runs the home's turn queue: a map keyed by priority, so its first entry is the next interactor
 * to get the screen. Set-up lasts until the registered interactors report ready, and
 * TransitHomeInteractorsToProcess later opens a phase that lasts until their reports are in.
 * Requests gather in the map meanwhile; then RunHead and ExecuteHead give the first its turn, its
 * resolution removes it, and the next one follows or the home is unlocked. isFinishedInit,
 * isProccessing and isResolving together tell whether a turn may start.
 */
#include "home/interactors/home_interactors_manager.h"

#include "home/interactors/home_interactors_onboarding_manager.h"
#include "home/interactors/home_interactors_popups_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/modes/platform_mode_manager.h"
#include "home/screen/home_manager.h"
#include "platform/lists.h"

namespace mm {

void HomeInteractorsManager::Build() {
  platformModeManager = Add<PlatformModeManager>();
  homeInteractorsPopupsManager = Add<HomeInteractorsPopupsManager>();
  homeInteractorsOnboardingManager = Add<HomeInteractorsOnboardingManager>();
}

void HomeInteractorsManager::AskShowPopup(const std::string& sceneName, Callback<> action) {
  homeInteractorsPopupsManager->ShowPopup(sceneName, std::move(action));
}

bool HomeInteractorsManager::AskShowImmidiatePopup(const std::string& sceneName,
                                                   Callback<> action) {
  if (!_homesPendingInteractorComponents.empty() || !CanHomeManualUnlock()) return false;
  AskShowPopup(sceneName, std::move(action));
  return true;
}

void HomeInteractorsManager::HidePopup(const std::string& sceneName, Callback<> action) {
  homeInteractorsPopupsManager->HidePopup(sceneName, std::move(action));
}

void HomeInteractorsManager::OnOnboardingDone() {
  homeInteractorsOnboardingManager->OnOnboardingDone();
}

void HomeInteractorsManager::UpdateManagers() {
  // A running onboarding step keeps its turn, so it is not asked again; the popups and the mode
  // manager are updated in either case.
  if (!homeInteractorsOnboardingManager->isOnboardingInProccess()) {
    homeInteractorsOnboardingManager->UpdateInteractionComponent();
  }
  homeInteractorsPopupsManager->UpdateInteractionComponent();
  platformModeManager->UpdateInteractionComponent();
}

bool HomeInteractorsManager::IsRegistered(const HomeInteractorComponent& comp) const {
  return Has(homesInteractorComponents, &comp);
}

bool HomeInteractorsManager::OwesReport(const HomeInteractorComponent& comp) const {
  return Has(homesProccessingInteractorComponents, &comp);
}

void HomeInteractorsManager::AddInteractorToList(HomeInteractorComponent& comp) {
  if (!IsRegistered(comp)) homesInteractorComponents.push_back(&comp);
}

void HomeInteractorsManager::RemoveInteractorFromList(HomeInteractorComponent& comp) {
  std::erase(homesInteractorComponents, &comp);
  std::erase(initiatedInteractorComponents, &comp);
  // Taken before the debt is settled below, since OwesReport would be false afterwards.
  const bool wasAwaited =
      std::erase_if(_homesPendingInteractorComponents,
                    [&](const auto& entry) { return entry.second.interactor == &comp; }) ||
      OwesReport(comp);
  if (OwesReport(comp)) OnInteractorDoneProccessing(comp);
  if (_turnHolder == &comp) {
    _turnHolder = nullptr;
    isResolving = false;
  }
  OnRemovedFromInteractorsList.Raise(comp);

  // With five registered and four ready, the fifth one's leaving makes the counts equal and ends
  // the set-up. The list is empty once set-up is over, so this does nothing then.
  if (!initiatedInteractorComponents.empty()) FinishInitWhenAllReady();
  if (wasAwaited) CheckQueueAndExecuteInteractorsRequests();
}

void HomeInteractorsManager::InitComponents() {
  if (isFinishedInit) return;
  // A copy: an interactor's set-up may register another.
  for (HomeInteractorComponent* comp : InteractorList(homesInteractorComponents))
    comp->InitComponent();
}

void HomeInteractorsManager::OnCompInitiatedDone(HomeInteractorComponent& comp) {
  if (isFinishedInit) return;
  if (IsRegistered(comp)) AddOnce(initiatedInteractorComponents, &comp);
  FinishInitWhenAllReady();
}

void HomeInteractorsManager::FinishInitWhenAllReady() {
  // Comparing sizes is enough, because neither list takes a component twice and an unregistered
  // one is not counted.
  if (initiatedInteractorComponents.size() != homesInteractorComponents.size()) return;
  isFinishedInit = true;
  initiatedInteractorComponents.clear();
  if (_homesPendingInteractorComponents.empty()) return UnlockHome();
  isResolving = true;
  // This first turn skips RunHead, so forceMoveHome has no effect on it.
  ExecuteHead();
}

void HomeInteractorsManager::TransitHomeInteractorsToProcess() {
  isProccessing = true;
  for (HomeInteractorComponent* comp : homesInteractorComponents) {
    // Keeps the list free of duplicates when a phase is opened again before the last one has
    // closed.
    if (OwesReport(*comp)) continue;
    homesProccessingInteractorComponents.push_back(comp);
    comp->currentInteractorStatus = HomeInteractorComponent::InteractorStatus::Processing;
  }
}

void HomeInteractorsManager::OnInteractorDoneProccessing(HomeInteractorComponent& comp) {
  // Outside a phase a report settles nothing and leaves isResolving alone, so it cannot end
  // another interactor's turn.
  if (!isProccessing) return;
  std::erase(homesProccessingInteractorComponents, &comp);
  if (!homesProccessingInteractorComponents.empty()) return;
  isResolving = false;
  isProccessing = false;
}

void HomeInteractorsManager::OnInteractorDoneWithNoAction(HomeInteractorComponent& comp) {
  OnInteractorDoneProccessing(comp);
  if (homesProccessingInteractorComponents.empty()) CheckQueueAndExecuteInteractorsRequests();
}

void HomeInteractorsManager::OnPendingInteractorComponentRequest(HomeInteractorComponent& comp,
                                                                 bool forceMoveHome) {
  // A request whose priority is queued already adds nothing, but it is still a report.
  const bool isNew =
      _homesPendingInteractorComponents.try_emplace(comp.Priority(), &comp, forceMoveHome).second;
  // A duplicate from an interactor that owes no report changes nothing: the map keeps the first
  // request for a priority, with its forceMoveHome.
  if (!isNew && !OwesReport(comp)) return;
  OnInteractorDoneProccessing(comp);
  CheckAndChooseActionAfterRequest();
}

void HomeInteractorsManager::CheckAndChooseActionAfterRequest() {
  // No unlock otherwise: a request that cannot run yet still needs the home locked.
  if (CanRunHead()) RunHead();
}

void HomeInteractorsManager::OnPendingInteractorComponentResolved(HomeInteractorComponent& comp) {
  // While a mode switch is under way the head stays queued and isResolving stays true.
  if (platformModeManager->isSwitchingMode) return;
  isResolving = false;
  _turnHolder = nullptr;
  _homesPendingInteractorComponents.erase(comp.Priority());
  CheckQueueAndExecuteInteractorsRequests();
}

void HomeInteractorsManager::CheckQueueAndExecuteInteractorsRequests() {
  if (CanRunHead() && !platformModeManager->isSwitchingMode) {
    RunHead();
  } else {
    CheckIfAllInteractorsResolvedAndUpdate();
  }
}

bool HomeInteractorsManager::CanRunHead() const {
  return !_homesPendingInteractorComponents.empty() && CanHomeManualUnlock() &&
         !Find<MainSceneManager>()->IsPlayingMode();
}

Task<> HomeInteractorsManager::RunHead() {
  // Set before the wait, so that CanRunHead refuses a second run while the pager moves.
  isResolving = true;
  if (_homesPendingInteractorComponents.begin()->second.forceMoveHome &&
      !Find<HomeManager>()->IsScreenVisibilityOn()) {
    co_await Find<MainSceneManager>()->LockOnHomeForInteraction();
    // The player may have started a game while the pager was on its way home. The turn waits for
    // the update after it, and the home stays locked until then.
    if (Find<MainSceneManager>()->IsPlayingMode()) {
      isResolving = false;
      co_return;
    }
  }
  ExecuteHead();
}

void HomeInteractorsManager::ExecuteHead() {
  // The requester may have gone while the pager was on its way home.
  if (_homesPendingInteractorComponents.empty()) {
    isResolving = false;
    return CheckIfAllInteractorsResolvedAndUpdate();
  }
  // The head is read afresh: if priority 5 was queued while the pager moved for priority 100, 5
  // takes the turn.
  _turnHolder = _homesPendingInteractorComponents.begin()->second.interactor;
  _turnHolder->ExecuteHomeAction();
}

void HomeInteractorsManager::CheckIfAllInteractorsResolvedAndUpdate() {
  // A mode change that is due keeps the home locked.
  if (CanHomeManualUnlock() && !platformModeManager->IsModeToChange()) UnlockHome();
}

void HomeInteractorsManager::UnlockHome() {
  Find<HomeManager>()->ManualLock("OnHomeInteractorsUpdateDone", false);
}

}  // namespace mm
