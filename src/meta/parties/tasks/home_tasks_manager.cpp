/*
 * Runs the home's Tasks button: it works out the badge, opens the tasks popup and decides what
 * happens once the popup closes or a build ends. OpenTasksPopup picks a direct or a queued road,
 * and both reach OnTaskPopupOpend, which hands the popup its data. Closing comes back through
 * OnPopupClosed, and a finished build through OnTaskFinishedBuild, which either opens the popup
 * again for the end of the party or lets the home go on. The flags isOnboarding and
 * _isPartyTasksDone are set at opening and read after closing, so they must survive in between.
 */
#include "meta/parties/tasks/home_tasks_manager.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/interactors/home_interactors_onboarding_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/modes/vip_home_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/popups_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/tasks/tasks_popup_manager.h"
#include "meta/parties/view/party_manager.h"
#include "platform/saturation.h"

namespace mm {
namespace {

constexpr int kStarsForWholeFirstParty = 12;
constexpr int kStarsForWholeLaterParty = 20;
constexpr float kGiftDelay = 1;
constexpr float kFlashSeconds = 1;

}  // namespace

void HomeTasksManager::Build() {
  tasksButton = Add<PartyHomeButton>("Tasks", "fans/tasks", kit::Green);
  tasksButton->SetName("TasksButton");
  tasksButton->OnClick([this] { OnButtonClick(); });
}

HomeManager& HomeTasksManager::Home() const { return *Find<HomeManager>(); }

void HomeTasksManager::AdjustNumOfAvailableTasks() {
  if (Home().partyManager->CurrentPlatformMode() != PlatformMode::Parties)
    return TurnOffNotificationPanel();
  tasksButton->SetActive(true);
  const int count = GetNumOfAvailableTasks();
  // Having nothing affordable hides the badge; otherwise the alert for a whole payable party takes
  // precedence over the number.
  if (count == 0) {
    TurnOffNotificationPanel();
  } else if (CheckIfCanCompleteParty()) {
    tasksButton->ShowAlert();
  } else {
    tasksButton->ShowCount(count);
  }
}

int HomeTasksManager::GetNumOfAvailableTasks() const {
  const PartyManager& party = *Home().partyManager;
  if (party.CurrentPlatformMode() != PlatformMode::Parties) return 0;
  const int stars = Get<DataManager>().UserData().stars;
  return static_cast<int>(
      std::ranges::count_if(party.AvailableTasks().available,
                            [stars](const PartyTask& task) { return task.price <= stars; }));
}

int HomeTasksManager::GetStarAmountForFullParty() const {
  int stars = 0;
  for (const PartyTask& task : Home().partyManager->GetAllPartyTasks()) {
    // Built tasks cost nothing more: unbuilt ones at 2 and 3 beside a built one at 4 give 5. The
    // sum must not wrap to a negative number, or CheckIfCanCompleteParty would accept a balance
    // that is too small.
    if (!task.IsBuilt()) stars = SaturatedSum(stars, task.price);
  }
  return stars;
}

bool HomeTasksManager::IsStarsBalanceForFullPartyById() const {
  const bool isFirstParty = Home().partyManager->CurrentPartyId() == kFirstPartyId;
  return Get<DataManager>().UserData().stars >=
         (isFirstParty ? kStarsForWholeFirstParty : kStarsForWholeLaterParty);
}

// Two star checks must both pass: the fixed minimum for the party and the price of what is left.
// In a later party 12 stars fail against the minimum of 20 even if the rest costs 5; in the first
// party 12 stars pass the minimum but fail if the rest costs 13.
bool HomeTasksManager::CheckIfCanCompleteParty() const {
  const PartyManager& party = *Home().partyManager;
  if (party.CurrentPlatformMode() == PlatformMode::Stars) return false;
  if (Home().vIPHomeManager->IsVipOnboarding() || !IsStarsBalanceForFullPartyById()) return false;
  auto& data = Get<DataManager>();
  // With nothing left to build the remaining price is 0, which the last comparison would accept,
  // so a complete party is ruled out first.
  if (data.getTasksProgressBySceneId(party.CurrentPartyId()).IsComplete()) return false;
  return data.UserData().stars >= GetStarAmountForFullParty();
}

bool HomeTasksManager::CheckForCompletePartyAction() const {
  return CheckIfCanCompleteParty() &&
         Get<DataModeManager>().GetCurrentMode() == PlatformMode::Parties &&
         !taskOnboardingHandAnim;
}

void HomeTasksManager::SetFirstTaskOnboarding() {
  // A hand that is already up is kept, so repeated calls neither add a second one nor lock the
  // home again.
  if (taskOnboardingHandAnim) return;
  taskOnboardingHandAnim = Find<MainSceneManager>()->InstantiateHandAnimAndLockHome(
      tasksButton->HandSpot(), HomeMainPopupType::Tasks);
}

void HomeTasksManager::SetCompletePartyOnboarding() {
  // Comes first because in Parties mode it activates the button that the hand is about to point
  // at.
  AdjustNumOfAvailableTasks();
  SetFirstTaskOnboarding();
}

// An opening during a build would forget that the build belongs to an onboarding step.
void HomeTasksManager::OnButtonClick() {
  if (!Home().partyManager->IsBuilding()) OpenTasksPopup(false, false);
}

void HomeTasksManager::OpenTasksPopup(bool isPartyTasksDone, bool isManualOnboarding) {
  const bool isVip = Home().partyManager->CurrentPlatformMode() == PlatformMode::VIP;
  // A refused request is dropped, not kept for later. The loaded flag stops a second popup until
  // OnPopupClosed clears it.
  if (isVip || !Home().CanShowPopupOnHome() || tasksPopupSceneLoaded) return;
  _isPartyTasksDone = isPartyTasksDone;
  // Must be read before the hand is taken away below: a visible hand marks this opening as part of
  // onboarding even when the caller did not say so.
  isOnboarding = isManualOnboarding || taskOnboardingHandAnim;

  const auto mainScene = Find<MainSceneManager>();
  mainScene->DestroyHandAnim(std::exchange(taskOnboardingHandAnim, nullptr));
  if (isOnboarding || isPartyTasksDone) {
    // The home's turn is taken already, so the popup cannot wait for one.
    mainScene->popupsManager->ShowPopup(TasksPopupManager::kSceneName,
                                        PopupLoaded(isPartyTasksDone));
    // Already now, so that a second tap cannot ask for it again by the other road.
    tasksPopupSceneLoaded = true;
  } else {
    // On this road tasksPopupSceneLoaded is set in OnTaskPopupOpend, once the popup is there.
    Home().homeInteractorsManager->AskShowPopup(TasksPopupManager::kSceneName, PopupLoaded(false));
  }
}

Callback<> HomeTasksManager::PopupLoaded(bool isLastTask) {
  // The flag is captured by value because the callback can run after OpenTasksPopup has returned.
  return {this, [this, isLastTask] { OnTaskPopupOpend(isLastTask); }};
}

void HomeTasksManager::OnTaskPopupOpend(bool isLastTask) {
  tasksPopupSceneLoaded = true;
  Home().IsHomePopupsOpen = true;
  // The single row for the whole party is forced during onboarding alone; at other times a player
  // with enough stars still gets the list of tasks.
  const bool isForceCompleteParty =
      CheckIfCanCompleteParty() &&
      Home().homeInteractorsManager->homeInteractorsOnboardingManager->isOnboardingInProccess();
  const auto popup = Find<TasksPopupManager>();
  popup->SetTasksPopupManagerData(isForceCompleteParty, isLastTask);
  if (isLastTask) popup->After(kGiftDelay, [popup] { popup->OnLastTaskResolved(); });
}

void HomeTasksManager::OnPopupClosed() {
  Home().IsHomePopupsOpen = false;
  // Cleared before OnTaskFinishedBuild below, which may open the popup for the end of the party
  // and would be refused while this is still true.
  tasksPopupSceneLoaded = false;
  // A step whose popup had nothing to buy would hold the home for ever.
  if (isOnboarding && !_isPartyTasksDone && !Home().partyManager->IsBuilding())
    OnTaskFinishedBuild();
}

void HomeTasksManager::OnTaskFinishedBuild() {
  if (isOnboarding) OnFinishedOnboarding();
  PartyManager& party = *Home().partyManager;
  const bool isComplete =
      Get<DataManager>().getTasksProgressBySceneId(party.CurrentPartyId()).IsComplete();
  const bool isPartiesMode = Get<DataModeManager>().GetCurrentMode() == PlatformMode::Parties;
  // A party that has just had its ending, but has no successor yet, does not get another gift.
  if (isComplete && isPartiesMode && !_isPartyTasksDone) {
    // The home's action is not resolved on this branch, because the ending still has to play in
    // the popup.
    OpenTasksPopup(true, false);
  } else {
    party.HomeActionResolved();
  }
}

void HomeTasksManager::OnFinishedOnboarding() {
  // Cleared at once, so that a later OnTaskFinishedBuild does not end the same step twice.
  isOnboarding = false;
  HomeInteractorsManager& interactors = *Home().homeInteractorsManager;
  if (Get<DataManager>().getOnboardingState() == TasksPopupManager::kFirstTaskOnboardingState) {
    interactors.homeInteractorsOnboardingManager->SetSecondPlayOnboarding();
  } else {
    interactors.OnOnboardingDone();
    Home().ManualLock("OnFinishedTasksOnboarding", true);
  }
}

Task<> HomeTasksManager::ShowPopupForEOC() {
  // This road bypasses OpenTasksPopup, which normally sets the flag, so a value left from an
  // earlier ending is reset here.
  _isPartyTasksDone = false;
  const Ref<PopupsManager> popups = Find<MainSceneManager>()->popupsManager;
  popups->ShowPopup(TasksPopupManager::kSceneName, PopupLoaded(false));
  co_await WaitSeconds(kFlashSeconds);
  popups->HidePopup(TasksPopupManager::kSceneName);
  co_await WaitFrames();
  // HidePopup was given no callback, so the closing is reported by hand. Without it the flags set
  // in OnTaskPopupOpend would stay up and the Tasks button would open nothing.
  OnPopupClosed();
}

}  // namespace mm
