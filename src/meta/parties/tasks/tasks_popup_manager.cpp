/*
 * Fills the tasks popup with a list of tasks, a single row for the rest of the party, or a message
 * at the end of the content, and then sees a purchase or a gift through to closing.
 * SetTasksPopupManagerData picks the content; a row's Bought event leads to OnUpgradingTask, which
 * plays the stars, hands the offer to PartyManager and closes. The offer stays in
 * HomeTasksManager's lastUpgradedTask, so the next opening can show that row as done. After the
 * last task, OnLastTaskResolved and SetGift take over, and claiming the gift closes the popup.
 */
#include "meta/parties/tasks/tasks_popup_manager.h"

#include "core/data/data_manager.h"
#include "home/balances/stars_balance_manager.h"
#include "home/gift/gift.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "home/widgets/progression_slider.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/tasks/party_progression_manager.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/party_manager.h"

namespace mm {
namespace {

using TaskState = TaskButton::TaskState;

constexpr float kStarsPerEndOfContentGift = 20;
constexpr float kRowEntranceGap = 0.2f;
constexpr float kHandDelay = 0.25f;
constexpr float kPauseAfterStars = 0.3f;
constexpr float kPanelHideDelay = 0.35f;

}  // namespace

HomeManager& TasksPopupManager::Home() const { return *Find<HomeManager>(); }

void TasksPopupManager::SetTasksPopupManagerData(bool isForceCompleteParty, bool isLastTask) {
  if (isLastTask) DisableClosing();
  const bool isPartiesMode = Home().partyManager->CurrentPlatformMode() == PlatformMode::Parties;
  _currentMode = isPartiesMode ? Mode::Tasks : Mode::EOC;
  const bool offersWholeParty = isPartiesMode && isForceCompleteParty;
  // Dropped before the bar is set, which would otherwise hold back a step that this content never
  // animates.
  if (offersWholeParty) Home().homeTasksManager->lastUpgradedTask.reset();
  // Has to run before SetTasksList, which empties lastUpgradedTask and grows the bar from the
  // value set here.
  SetProgressionByMode();
  if (offersWholeParty) {
    SetCompleteBuildParty();
  } else if (isPartiesMode) {
    SetTasksList();
  } else {
    kit::Paragraph(*_body, "New parties are on their way. Fill the bar with stars to win a gift!");
  }
}

void TasksPopupManager::SetProgressionByMode() {
  const PartyManager& party = *Home().partyManager;
  if (const auto view = party.CurrentParty()) _body->Title().SetText(view->TasksPopupHeadline());
  _partyBar->SetActive(_currentMode == Mode::Tasks);
  _starsSlider->SetActive(_currentMode == Mode::EOC);
  auto& data = Get<DataManager>();
  if (_currentMode == Mode::EOC) {
    return _starsSlider->SetData(data.UserData().stars, kStarsPerEndOfContentGift);
  }
  // With 5 of 12 built and the last one still to be shown, the bar starts at 4 and SetTasksList
  // grows it to 5. A completed party shows the full total regardless.
  const auto [built, total] = data.getTasksProgressBySceneId(party.CurrentPartyId());
  // The step of the row just built is yet to be shown.
  const int shown = Home().homeTasksManager->lastUpgradedTask ? built - 1 : built;
  _partyBar->SetProgressValue(party.IsPartyCompleted() ? total : shown, total);
}

void TasksPopupManager::SetTasksList() {
  Ref<TaskButton> builtRow;
  // Taking the offer out of the manager makes sure that the row is shown as done just once.
  if (const auto built = std::exchange(Home().homeTasksManager->lastUpgradedTask, std::nullopt)) {
    builtRow = AddRow(*built, TaskState::Built);
    _partyBar->AddProgression(_partyBar->ProgressValue(), 1);
  }
  auto& data = Get<DataManager>();
  const AvailableTaskList tasks = Home().partyManager->AvailableTasks();
  for (const PartyTask& task : tasks.available) {
    const bool isAffordable = data.UserData().stars >= task.price;
    _currentTasksList.emplace_back(
        AddRow(OfferOf(task), isAffordable ? TaskState::Upgradeable : TaskState::NotUpgradeable));
  }
  // While a built row is still being ticked off, the message for an empty list is left out.
  if (tasks.available.empty() && !builtRow) {
    kit::Paragraph(*_body, "Nothing to build yet. New tasks are on their way!");
  }
  // Not awaited, so the hand and the screen event below do not wait for the rows to finish moving.
  ShowBuiltThenNewTasks(builtRow);

  // The hand forbids closing, so it only points at what can be bought.
  if (data.getOnboardingState() == kFirstTaskOnboardingState && tasks.affordable > 0) {
    PointAt(*_currentTasksList.front());
  }
  data.sendScreenEvent(SCREEN_TYPE::TASKS, SCREEN_TYPE::HOME, false);
}

void TasksPopupManager::SetCompleteBuildParty() {
  const int partyId = Home().partyManager->CurrentPartyId();
  // Id and Order keep their default, kWholeParty, which is how the row is recognised as building
  // the rest of the party.
  TaskButton& row = AddRow({.Description = "Set up the party!",
                            .Icon = "fans/popper",
                            .Cost = Home().homeTasksManager->GetStarAmountForFullParty(),
                            .CashReward = Get<DataManager>().GetFinishPartyCashReward(partyId),
                            .ShowAnimation = true},
                           TaskState::CompleteParty);
  PointAt(row);
  // This row is not in _currentTasksList, so ShowNewTasks would pass it by and its entrance is
  // started here.
  row.PlayShowAnimation();
}

TaskOffer TasksPopupManager::OfferOf(const PartyTask& task) const {
  const auto view = Home().partyManager->CurrentParty();
  return {.Id = task.task_id,
          .Order = task.task_order,
          .Description = task.description,
          .Icon = view ? view->GetVariantTask(task.task_order, 0) : Sprite(),
          .Cost = task.price,
          .CashReward = task.cashReward,
          .IsCustomizable = task.upgradeable,
          .ShowAnimation = !task.seen};
}

// Adding the row to _currentTasksList is left to the caller. The built row and the whole-party row
// stay out of it, so the loops that lock, hide or introduce rows do not touch them.
TaskButton& TasksPopupManager::AddRow(const TaskOffer& offer, TaskState state) {
  auto& row = _body->Add<TaskButton>(offer, state);
  row.Bought.Subscribe(*this, [this, &row] { OnUpgradingTask(row); });
  return row;
}

Task<> TasksPopupManager::ShowBuiltThenNewTasks(Ref<TaskButton> builtRow) {
  if (builtRow) {
    // The old row folds away before new ones unfold, so the popup does not shrink and grow at the
    // same time.
    co_await builtRow->AnimateDone();
    builtRow->Destroy();
  }
  co_await ShowNewTasks();
}

Task<> TasksPopupManager::ShowNewTasks() {
  for (const auto& row : _currentTasksList) {
    // Rows seen before are skipped without a pause, so three new rows start 0.2 s apart however
    // many old ones lie between them.
    if (!row->Offer().ShowAnimation) continue;
    row->PlayShowAnimation();
    // Marked one by one as the entrances start, so a row that was not reached is still new at the
    // next opening.
    Get<DataManager>().SetSeenTask(Home().partyManager->CurrentPartyId(), row->Offer().Order);
    co_await WaitSeconds(kRowEntranceGap);
  }
}

// Besides pointing, this sets _handAnim, which makes ClosePopupAfterTaskBuilt refuse to close. The
// stars and Tasks buttons are disabled so that they do not lead away from the row.
void TasksPopupManager::PointAt(TaskButton& row) {
  _starsBalance->BalanceButton().SetInteractable(false);
  _handAnim = Find<MainSceneManager>()->InstantiateHandAnimAndLockHome(
      row.UpgradeButton(), HomeMainPopupType::Tasks, kHandDelay);
  Home().homeTasksManager->tasksButton->SetInteractable(false);
}

Task<> TasksPopupManager::OnUpgradingTask(Ref<TaskButton> row) {
  // Copied, because it is still needed after the waits below, when it is stored for the next
  // opening.
  const TaskOffer offer = row->Offer();
  // Emptying _handAnim is what lets ClosePopupAfterTaskBuilt close the popup at the end of this
  // method.
  Find<MainSceneManager>()->DestroyHandAnim(std::exchange(_handAnim, nullptr));
  Home().homeVisualManager->ToggleHomeComponents(false);
  // The row that was bought has locked itself; locking the others limits an opening to one
  // purchase.
  for (const auto& other : _currentTasksList)
    other->LockButton();
  DisableClosing();
  Home().homeTasksManager->tasksButton->SetInteractable(false);
  Home().ManualLock("OnUpgradingTask", true);

  const Callback<> impact{this, [row] { row->PlayStarImpact(); }};
  co_await _starsBalance->PlayStarToTaskAnimation(row->UpgradeButton().Icon(), impact, offer.Cost);
  row->EndStarSequence();
  co_await WaitSeconds(kPauseAfterStars);

  auto& data = Get<DataManager>();
  if (data.getOnboardingState() == kFirstTaskOnboardingState) data.nextOnboarding();
  Home().homeTasksManager->lastUpgradedTask = offer;
  // Handed over before closing, because HomeTasksManager::OnPopupClosed asks whether a build is
  // running and would otherwise end an onboarding step early.
  Home().partyManager->OnBuildTaskClicked(offer);
  ClosePopupAfterTaskBuilt();
}

void TasksPopupManager::OnLastTaskResolved() {
  // Set first, so that a closing that follows from the call below is let through by
  // ClosePopupAfterTaskBuilt.
  _partyTasksDone = true;
  Home().partyManager->OnAllTasksBuilt();
}

void TasksPopupManager::SetGift(Callback<> callback) {
  auto& data = Get<DataManager>();
  const int giftId = data.getGiftBySceneId(Home().partyManager->CurrentPartyId()).id;
  _giftInstance = Add<Gift>();
  _giftInstance->SetGiftData(giftId);
  // Called as the gift appears, not when the player takes it; GiftClaimed just runs the callback
  // and closes.
  data.claimGiftBox(giftId, false);
  _giftCallback = std::move(callback);
  _giftInstance->GiftClaimed.Subscribe(*this, &TasksPopupManager::GiftClaimed);
  _giftPicture->SetActive(false);
  // Not awaited: the panel disappears 0.35 s later, while the gift is already up.
  HideMainObject();
}

Task<> TasksPopupManager::HideMainObject() {
  co_await WaitSeconds(kPanelHideDelay);
  _mainObject->SetActive(false);
}

void TasksPopupManager::GiftClaimed() {
  // Unsubscribed first, so that the callback and the closing run once for this gift.
  _giftInstance->GiftClaimed.Unsubscribe(*this);
  _giftCallback();
  ClosePopupAfterTaskBuilt();
}

void TasksPopupManager::DisableClosing() {
  // Blocks the close button alone. ClosePopupAfterTaskBuilt does not look at this flag, so a
  // purchase or a claimed gift can still close the popup.
  _canClose = false;
  _body->Close()->SetInteractable(false);
  _starsBalance->BalanceButton().SetInteractable(false);
}

void TasksPopupManager::OnCloseButtonPressed() {
  if (_canClose) ClosePopupAfterTaskBuilt();
}

void TasksPopupManager::ClosePopupAfterTaskBuilt() {
  // A finished party closes in any case. Otherwise a hand on screen or a true EndOfPartyLoop keeps
  // the popup open, and the call does nothing.
  if (_partyTasksDone || (!_handAnim && !Home().partyManager->EndOfPartyLoop())) OnClosePopup();
}

Task<> TasksPopupManager::OnClosePopup() {
  // Keeps the player from closing again during the fade, which would run this method twice.
  DisableClosing();
  _animator->SetTrigger("fade");
  for (const auto& row : _currentTasksList) {
    row->LockButton();
    row->HideTask();
  }
  co_await WaitSeconds(kFadeSeconds);
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::HOME, SCREEN_TYPE::TASKS, false);

  HomeTasksManager& tasks = *Home().homeTasksManager;
  // Bound to the home's tasks manager and not to this popup, which is the one being hidden when
  // the callback is due.
  const Callback<> onPopupClosed{&tasks, [&tasks] { tasks.OnPopupClosed(); }};
  // Read before OnPopupClosed can clear it. An onboarding step already holds the home's turn, so
  // its popup is hidden directly.
  if (tasks.isOnboarding) {
    Find<MainSceneManager>()->popupsManager->HidePopup(kSceneName, onPopupClosed);
  } else {
    Home().homeInteractorsManager->HidePopup(kSceneName, onPopupClosed);
  }
}

}  // namespace mm
