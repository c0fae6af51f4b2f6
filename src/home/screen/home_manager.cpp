/*
 * Keeps one input lock over the deck, the tabs, the pager and the listed buttons, and drives the
 * round of updates that follows a game. OnCreate gathers the interactors that are due a turn, and
 * OnStart locks the home before it sets the interactors up. OnGameQuit and OnLevelSuccessAnimDone
 * wait for their effects and then lead into UpdateLoopedInteractors, which walks the list with a
 * frame wait after each turn and ends by calling UpdateManagers. Build must have filled the
 * references first, since OnCreate already reads them.
 */
#include "home/screen/home_manager.h"

#include <fmt/format.h>
#include "meta/parties/scenes/scene_data_manager.h"

#include "cards/level_badge/ui_badge_with_progress.h"
#include "cards/play_deck/home_play_manager.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "engine/core/waits.h"
#include "engine/ui/button.h"
#include "home/balances/stars_balance_manager.h"
#include "home/interactors/home_ads_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/interactors/home_interactors_onboarding_manager.h"
#include "home/interactors/home_interactors_popups_manager.h"
#include "home/interactors/unlocking_features_manager.h"
#include "home/interactors/updates_service.h"
#include "home/interactors/user_avatar_home_manager.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/main_scene/screen_pager.h"
#include "home/modes/end_of_content_manager.h"
#include "home/modes/vip_home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/wexa_main.h"
#include "meta/events/home/home_promotions_manager.h"
#include "meta/events/home/home_tournaments_manager.h"
#include "meta/parties/fans_screen/home_fans_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/view/party_manager.h"
#include "meta/vip_board/home/vip_league_button_manager.h"
#include "platform/lists.h"

namespace mm {
namespace {

constexpr int kAfterQuitMs = 250;
constexpr int kAfterStarsMs = 400;
constexpr int kAfterPartyMs = 1000;

}  // namespace

void HomeManager::OnCreate() {
  // The event only files a removal. The list itself changes at the next ApplyTimedListChanges, so
  // a component may drop out in the middle of a round of updates.
  homeInteractorsManager->OnRemovedFromInteractorsList.Subscribe(
      *this, &HomeManager::RemoveDefaultTimedInteractor);
  // Everyone who owes a report after a game and is not updated by name in this class.
  homeDefaultTimedInteractors = {homePlayManager,       unlockingFeaturesManager, partyManager,
                                 vIPHomeManager,        endOfContentManager,      homeAdsManager,
                                 Find<UpdatesService>()};
  // Promotions that are not registered stay out of the round, though OnLevelSuccessAnimDone still
  // refreshes their data by name.
  if (homeInteractorsManager->IsRegistered(*homePromotionsManager)) {
    homeDefaultTimedInteractors.push_back(homePromotionsManager);
  }
}

// The lock comes before InitComponents, so that input is closed while the components are set up.
// Nothing in this method gives it back.
void HomeManager::OnStart() {
  ToggleHomeInteraction("Home Init", true);
  UpdateHomeBadge();
  homeInteractorsManager->InitComponents();
  homeTournamentsManager->UpdateTournamentsData(true, false);
  homeFansManager->AdjustNumOfFansNotifications();
}

// The flag is set before the queue is checked, because a request run from that check may ask
// IsHomeShownAndInteractable, which reads it.
void HomeManager::ToggleScreenVisibilityState(bool isOn) {
  _isScreenOn = isOn;
  if (isOn) homeInteractorsManager->CheckQueueAndExecuteInteractorsRequests();
}

// Tells whether the home is the settled screen, not whether it takes input: a locked home can
// still give true here.
bool HomeManager::IsHomeShownAndInteractable() const {
  return _isScreenOn && !Find<MainSceneManager>()->Pager().IsDragging();
}

void HomeManager::ToggleHomeInteraction(const std::string& actionName, bool locked,
                                        bool isDeckPressed) {
  const char* state = locked ? "Locked" : "Unlocked";
  // A call that does not change the state ends here with a log line. The first locker therefore
  // stays in _lockedBy: after a lock by "Home Init", one by "OnPlaySession" leaves "Home Init"
  // recorded, and its isDeckPressed has no effect.
  if (_isHomeInteractionLocked == locked) {
    return WexaLogger::Log(
        *this,
        fmt::format("<color=yellow>Home Interaction Already {}</color> {}", state, actionName));
  }
  _isHomeInteractionLocked = locked;
  _lockedBy = locked ? actionName : "";
  // The deck's press is set apart from buttonsToLock because it may outlive a lock: locked with
  // isDeckPressed gives true, locked without it false, and unlocked gives true whatever the flag.
  homePlayManager->playButtonEventTrigger->SetInteractable(!locked || isDeckPressed);
  MainSceneManager& scene = *Find<MainSceneManager>();
  scene.Pager().ToggleInteraction(!locked);
  scene.bottomBarManager->ToggleButtons(locked);
  for (const Ref<Button>& button : buttonsToLock) {
    if (button) button->SetInteractable(!locked);
  }
  WexaLogger::Log(*this, fmt::format("<color={}> Home Interaction {}</color> By: {}",
                                     locked ? "red" : "green", state, actionName));
}

// The lock counts as the queue's if the queue holds the home and the standing lock bears another
// name. A sequence must therefore release under the very name it locked with: taken as "A" and
// released as "A", the lock goes even while the queue holds the home, whereas a release as "B" is
// dropped and not remembered.
void HomeManager::ManualUnlockOutsideTurn(const std::string& actionName) {
  const bool isTheQueuesLock = homeInteractorsManager->HoldsTheHome() && _lockedBy != actionName;
  if (!isTheQueuesLock) ManualLock(actionName, false);
}

// Works over the lock without touching _isHomeInteractionLocked, so a later unlock still runs in
// full and frees the rest. Tournaments and DailyChallenge switch nothing on here.
void HomeManager::AdjustOnboardingButtonsLogic(HomeMainPopupType btnType) {
  switch (btnType) {
    case HomeMainPopupType::Fans:
      return homeFansManager->fansButton->SetInteractable(true);
    case HomeMainPopupType::Tasks:
      return homeTasksManager->tasksButton->SetInteractable(true);
    case HomeMainPopupType::VIP:
      return vIPHomeManager->vipBtn->SetInteractable(true);
    case HomeMainPopupType::Home:
      return homePlayManager->playButtonEventTrigger->SetInteractable(true);
    case HomeMainPopupType::Tournaments:
    case HomeMainPopupType::DailyChallenge:
      return;
  }
}

bool HomeManager::OpenHomePopup(const std::string& sceneName, Callback<> loaded) {
  if (IsHomePopupsOpen) return false;
  // A refused request stores false, so a later try is not turned away by the flag.
  IsHomePopupsOpen = homeInteractorsManager->AskShowImmidiatePopup(sceneName, std::move(loaded));
  return IsHomePopupsOpen;
}

void HomeManager::CloseHomePopup(const std::string& sceneName) {
  homeInteractorsManager->HidePopup(sceneName);
  IsHomePopupsOpen = false;
}

void HomeManager::UpdateHomeData() {
  RefreshAllBalances();
  homeFansManager->AdjustNumOfFansNotifications();
}

void HomeManager::RefreshAllBalances() {
  Get<WexaMain>().UpdateCashBalances();
  starsBalanceManager->UpdateBalance();
}

void HomeManager::UpdateHomeBadge() {
  badgeManager->SetBadgeData(Get<DataManager>().UserData().badge_id).SetMyPlayerProfilePic();
}

void HomeManager::OnPlaySession() {
  ToggleHomeInteraction("OnPlaySession", true);
  homeInteractorsManager->TransitHomeInteractorsToProcess();
}

Task<> HomeManager::OnGameQuit() {
  userAvatarHomeManager->OnGameQuit();
  homeTournamentsManager->UpdateTournamentsData(false, false);
  co_await WaitMs(kAfterQuitMs);
  // Started and not awaited: this task ends without waiting for the walk through the list.
  UpdateLoopedInteractors();
}

Task<> HomeManager::OnLevelSuccessAnimDone(int starAndDiceAmount) {
  homeTasksManager->AdjustNumOfAvailableTasks();
  // The same amount goes to one of two counters, dice in VIP mode and stars otherwise.
  if (vIPHomeManager->IsVipModeState()) {
    vIPHomeManager->vipLeagueButtonManager->AnimateDiceRewardCollect(starAndDiceAmount);
  } else {
    starsBalanceManager->AnimateStarRewardCollect(starAndDiceAmount);
  }
  co_await WaitMs(kAfterStarsMs);
  homeTournamentsManager->UpdateTournamentsData(true, true);
  homePromotionsManager->UpdatePromotionsDataAfterLevelSuccess();
  // Read after UpdateTournamentsData above, so that the delay can reflect the fresh data. The
  // interactors are held back until it has passed.
  co_await WaitSeconds(homeTournamentsManager->GetTournamentsRewardsDelay());
  UpdateHomeInteractors();
}

// The looped updates are not awaited, so the avatar and the tournament messages do not wait for
// the whole list to have had its turn.
void HomeManager::UpdateHomeInteractors() {
  UpdateLoopedInteractors();
  userAvatarHomeManager->UpdateInteractionComponent();
  homeTournamentsManager->CheckAndHandleMessages();
}

// Files a request rather than changing the list at once. An interactor that is already listed is
// not filed again.
void HomeManager::AddDefaultTimedInteractor(HomeInteractorComponent& interactor) {
  if (!Has(homeDefaultTimedInteractors, &interactor))
    toBeAddedhomeDefaultTimedInteractors.push_back(interactor);
}

void HomeManager::RemoveDefaultTimedInteractor(HomeInteractorComponent& interactor) {
  if (Has(homeDefaultTimedInteractors, &interactor))
    toBeRemovedhomeDefaultTimedInteractors.push_back(interactor);
}

// std::exchange empties each pending list as it is read, so a request is applied once. A removal
// filed twice does no harm, as std::erase then finds nothing the second time.
void HomeManager::ApplyTimedListChanges() {
  for (const auto& added : std::exchange(toBeAddedhomeDefaultTimedInteractors, {})) {
    AddOnce(homeDefaultTimedInteractors, added);
  }
  for (const auto& removed : std::exchange(toBeRemovedhomeDefaultTimedInteractors, {})) {
    std::erase(homeDefaultTimedInteractors, removed);
  }
}

Task<> HomeManager::UpdateLoopedInteractors() {
  ApplyTimedListChanges();
  // A copy: another update may begin, and change the list, before this one has ended.
  const InteractorList interactors = homeDefaultTimedInteractors;
  for (const auto& interactor : interactors) {
    // An interactor can be destroyed during the waits between turns, so it is checked right before
    // use. The waits also spread the work of the seven interactors from OnCreate, or eight with
    // promotions, over several frames.
    if (interactor.IsAlive()) interactor->UpdateInteractionComponent();
    co_await WaitFrames();
  }
  // A step that outlasted the game which it led to would never report. If it is still due, the
  // update below starts it afresh.
  auto& onboarding = *homeInteractorsManager->homeInteractorsOnboardingManager;
  if (onboarding.isOnboardingInProccess() && homeInteractorsManager->OwesReport(onboarding)) {
    onboarding.OnOnboardingDone();
  }
  homeInteractorsManager->UpdateManagers();
}

// The slide-in is started and left running while the balances are refreshed. Whether the home may
// be unlocked is asked last, since the answer can change during the waits.
Task<> HomeManager::AdjustHomeAfterEndOfPartyLoop() {
  homeVisualManager->ToggleHomeComponents(true);
  co_await WaitMs(1);
  UpdateHomeData();
  co_await WaitMs(kAfterPartyMs);
  if (partyManager->CurrentPartyId() == kSecondPartyId) homeFansManager->EndOnboardingStep();
  if (homeInteractorsManager->CanHomeManualUnlock()) {
    ManualLock("AdjustHomeAfterEndOfPartyLoopRoutine", false);
  }
}

// Acts when the app comes back, which is a pauseStatus of false, unless gamesPortManager is set or
// the party loop is ending. Popups are skipped while an onboarding step runs, so that they do not
// cut into it; the onboarding itself is updated either way.
void HomeManager::CustomOnApplicationPause(bool pauseStatus) {
  if (pauseStatus || Get<PlatformGames>().gamesPortManager || partyManager->EndOfPartyLoop())
    return;
  auto& onboarding = *homeInteractorsManager->homeInteractorsOnboardingManager;
  if (!onboarding.isOnboardingInProccess()) {
    homeInteractorsManager->homeInteractorsPopupsManager->UpdateInteractionComponent();
  }
  onboarding.UpdateInteractionComponent();
}

std::string HomeManager::GetPartyBackground() const { return partyManager->GetPartyBackground(); }

void HomeManager::CheckAndAdvancePlayOnboarding() {
  homePlayManager->CheckAndAdvancePlayOnboarding();
}

}  // namespace mm
