// From a bought task to its build, its customization and its cash.

#include "cards/rewards/claim_flows.h"
#include "core/data/data_manager.h"
#include "home/balances/stars_balance_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/modes/platform_mode_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/tasks/customization_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/party_manager.h"

namespace mm {
namespace {

constexpr int kMostCustomizedTasks = 3;
constexpr float kScreenshotPause = 0.25f;
constexpr float kCashHeadStart = 0.1f;
constexpr float kResolveDelay = 1;
constexpr float kLastTaskExtraDelay = 1.3f;
constexpr float kWholePartyAdmireSeconds = 2.5f;

// Only the first few upgradeable tasks of a party can be customized.
std::optional<PartyTask> FindCustomizedTask(const std::vector<PartyTask>& tasks, int taskOrder) {
  // Counts upgradeable tasks, not all tasks. If orders 2, 4, 5 and 7 are upgradeable, 7 is the
  // fourth and gives nothing, even though its layout may have variants.
  int count = 0;
  for (const PartyTask& task : tasks) {
    if (!task.upgradeable) continue;
    if (++count > kMostCustomizedTasks) break;
    if (task.task_order == taskOrder) return task;
  }
  return std::nullopt;
}

}  // namespace

void PartyManager::OnBuildTaskClicked(const TaskOffer& task) {
  // Set before either path below, as StartBuild reads it; from here on IsBuilding is true.
  _lastTask = task;
  // An onboarding step holds the home's turn itself.
  if (Home().homeTasksManager->isOnboarding) {
    StartBuild();
    Home().RefreshAllBalances();
  } else {
    RequestHomeAction(true);
  }
}

void PartyManager::ExecuteHomeAction() {
  StartBuild();
  HomeInteractorComponent::ExecuteHomeAction();
}

void PartyManager::StartBuild() {
  // There must be a task by now, as value() throws on an empty optional. The copy keeps the offer
  // usable after _lastTask is reset.
  const TaskOffer task = _lastTask.value();
  if (task.IsWholeParty()) {
    OnManualCompleteParty(task);
  } else {
    // The build is recorded before it is played, so the balance and the task count below are
    // already right while the animation runs, and the later check for the last task includes this
    // one.
    Get<DataManager>().BuildTask(CurrentPartyId(), task.Order);
    PlayBuild(task);
  }
  Home().starsBalanceManager->UpdateBalance();
  Home().homeTasksManager->AdjustNumOfAvailableTasks();
}

void PartyManager::OnManualCompleteParty(const TaskOffer& task) {
  ForceBuildAndFinishParty(false);
  auto& data = Get<DataManager>();
  data.setStars(data.UserData().stars - task.Cost);
}

// The offer is taken by value because the coroutine outlives the call that started it. Without a
// party on show there is nothing to wait for, and the build counts as done at once.
Task<> PartyManager::PlayBuild(TaskOffer task) {
  if (_currentParty) co_await _currentParty->BuildTask(task.Order);
  OnTaskUpgradeAnimationDone(task);
}

void PartyManager::OnTaskUpgradeAnimationDone(const TaskOffer& task) {
  if (CurrentPartyId() == kFirstPartyId) Get<SceneDataManager>().FinishFirstTaskOnboarding();
  OnTaskFinishedBuilt(task);
}

Task<> PartyManager::OnTaskFinishedBuilt(TaskOffer task) {
  // Stored in a member because a customization may come in between, and PayTaskAndResolve needs
  // the answer afterwards.
  _isLastTask = Get<DataManager>().getTasksProgressBySceneId(CurrentPartyId()).IsComplete();
  // With the panel open the flow stops here; OnConfirmedCustomizationClicked takes it up again and
  // pays.
  if (OpenCustomization(task)) co_return;

  const bool isPartiesMode =
      Interactors().platformModeManager->DataCurrentMode() == PlatformMode::Parties;
  if (_isLastTask && isPartiesMode && _currentParty) {
    // Taken before PayTaskAndResolve sends the cash flying and brings the home's components back,
    // with a quarter of a second in between.
    _currentParty->TakePartyScreenShot();
    co_await WaitSeconds(kScreenshotPause);
  }
  co_await PayTaskAndResolve();
}

bool PartyManager::OpenCustomization(const TaskOffer& task) {
  // Both sides must agree: the layout has to offer variants, and the player's record has to be
  // among the first upgradeable tasks. Otherwise the caller goes on to pay right away.
  if (!_currentParty || !_currentParty->OffersCustomization(task.Order)) return false;
  const std::optional<PartyTask> record = FindCustomizedTask(GetAllPartyTasks(), task.Order);
  if (!record) return false;
  Home().homeVisualManager->ToggleHomeComponents(false);
  Node& homeCanvas = *Home().partyContainer->Parent();
  homeCanvas.Add<CustomizationManager>(*_currentParty, task.CashReward)
      .OpenPanelAndSetData(*record);
  return true;
}

void PartyManager::OnConfirmedCustomizationClicked(bool isFree) {
  // The choice is settled before the reward, while the party still remembers the variant on
  // preview.
  _currentParty->OnVariantSelected(isFree);
  PayTaskAndResolve();
}

Task<> PartyManager::PayTaskAndResolve() {
  FlyCash(_lastTask.value_or(TaskOffer()).CashReward);
  co_await WaitSeconds(kCashHeadStart);
  Home().homeVisualManager->ToggleHomeComponents(true);
  // An ordinary task resolves after 1 second, the last one of a party after 1 + 1.3 = 2.3 seconds.
  co_await WaitSeconds(kResolveDelay + (_isLastTask ? kLastTaskExtraDelay : 0));
  OnActionResolved();
}

void PartyManager::FlyCash(int amount) {
  Make<ClaimCashFlow>(amount, Home().cashBalanceManager, Home().CenterTransform()).StartAnimation();
}

void PartyManager::OnActionResolved() {
  // Cleared first, so that IsBuilding is already false when the tasks manager goes on.
  _lastTask.reset();
  Home().homeTasksManager->OnTaskFinishedBuild();
}

Task<> PartyManager::ForceBuildAndFinishParty(bool isBackdoor) {
  if (isBackdoor) {
    // The debug route has no purchase behind it, so an empty offer stands for one and makes
    // IsBuilding true. The other route comes through StartBuild with _lastTask already set.
    _lastTask = TaskOffer();
    Interactors().HidePopup("BackdoorAllGames");
    co_await WaitFrames();
    Home().ManualLock("ForceBuildAndFinishPartyRutine", true);
  }
  const int cash = Get<DataManager>().ForceBuildAll(CurrentPartyId());
  co_await WaitFrames();
  // Shows all the tasks just recorded as built in their finished looks, without playing their
  // builds.
  if (_currentParty) _currentParty->AdjustPartyTasks();
  Home().homeTasksManager->lastUpgradedTask.reset();
  // The tasks' cash flies as one sum; with none to give, both the flight and its head start are
  // skipped.
  if (cash >= 1) {
    FlyCash(cash);
    co_await WaitSeconds(kCashHeadStart);
  }
  Home().homeVisualManager->ToggleHomeComponents(true);
  // Leaves the finished party in view for a while before the popup covers it.
  co_await WaitSeconds(kWholePartyAdmireSeconds);
  Home().homeTasksManager->OpenTasksPopup(true, true);
}

}  // namespace mm
