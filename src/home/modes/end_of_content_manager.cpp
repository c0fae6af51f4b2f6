/*
 * Asks the home for a turn when the player has enough stars, shows the gift popup in that turn,
 * and ends it in OnGiftClaimed.
 */
#include "home/modes/end_of_content_manager.h"

#include "core/settings/consts.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/popups_manager.h"
#include "hosting/flow/wexa_main.h"
#include "meta/parties/tasks/home_tasks_manager.h"

namespace mm {

void EndOfContentManager::OnCreate() {
  _priority = END_OF_CONTENT_PRIORITY;
  AddToHomesInteractorsList();
}

void EndOfContentManager::InitComponent() {
  UpdateInteractionComponent();
  HomeInteractorComponent::InitComponent();
}

void EndOfContentManager::CheckEndOfContentProgression() {
  if (CanAffordGift() && !_isGiftRoutineRunning) {
    _isClaimingGift = true;
    // If a claim is under way and the stars no longer suffice, neither branch runs, so the turn
    // isn't reported as done early.
    RequestHomeAction(true);
  } else if (!_isClaimingGift) {
    DoneProccessingWithNoAction();
  }
}

void EndOfContentManager::ExecuteHomeAction() {
  // The exchange keeps a second call from starting another loop before the claim.
  if (!std::exchange(_isGiftRoutineRunning, true)) EndOfContentRewardLoop(CanAffordGift());
  HomeInteractorComponent::ExecuteHomeAction();
}

void EndOfContentManager::OnGiftClaimed() {
  _isGiftRoutineRunning = false;
  _isClaimingGift = false;
  // Both flags are cleared first, so a check made in response would start afresh.
  HomeActionResolved();
}

bool EndOfContentManager::CanAffordGift() const {
  return Get<WexaMain>().StarsAmount() >= CONSTS::END_OF_CONTENT_VALUE;
}

Task<> EndOfContentManager::EndOfContentRewardLoop(bool firstReward) {
  if (firstReward) co_await Home().homeTasksManager->ShowPopupForEOC();
  Find<MainSceneManager>()->popupsManager->ShowPopup("GiftScene");
}

}  // namespace mm
