// The data hub's facade for parties, their tasks and gift boxes.

#include "core/data/data_manager.h"
#include "core/data/i_party_scenes.h"
#include "core/settings/reward.h"
#include "core/settings/settings_manager.h"
#include "platform/preferences.h"

namespace mm {

// The mode manager measures the player's current party against this number to decide whether there
// is more to play.
int DataManager::GetLastAvailableScene() const {
  return settingsManagerInstance->GetLastAvailableScene();
}

int DataManager::GetLastPrefabId() const { return settingsManagerInstance->GetLastPrefabId(); }

bool DataManager::GetBundleDownloadStatus(int scene_id) const {
  return settingsManagerInstance->GetBundleDownloadStatus(scene_id);
}

std::vector<UserScene> DataManager::getSceneOrder() const { return partyScenes->getUserScenes(); }

std::optional<UserScene> DataManager::getSceneById(int scene_id) const {
  return partyScenes->getSceneById(scene_id);
}

// An unknown party gives a base of 0, so callers can calculate with it without a check of their
// own.
int DataManager::GetSceneRewardBase(int sceneID) const {
  const std::optional<UserScene> scene = getSceneById(sceneID);
  return scene ? scene->rewardBase : 0;
}

std::vector<PartyTask> DataManager::getTasksBySceneId(int scene_id) const {
  return partyScenes->getTasksBySceneId(scene_id);
}

AvailableTaskList DataManager::GetAvailableTasks(int scene_id) const {
  return partyScenes->GetAvailableTasks(scene_id);
}

TasksProgress DataManager::getTasksProgressBySceneId(int scene_id) const {
  return partyScenes->getTasksProgressBySceneId(scene_id);
}

void DataManager::SetSeenTask(int sceneID, int taskOrder) {
  partyScenes->SetSeenTask(sceneID, taskOrder);
}

void DataManager::BuildTask(int scene_id, int task_order) {
  partyScenes->BuildTask(scene_id, task_order);
}

int DataManager::GetTaskConfigById(int scene_id, int task_order) const {
  return partyScenes->GetTaskConfigById(scene_id, task_order);
}

// The last argument is fixed at false, so callers of the hub have no say in it.
bool DataManager::UpgradeTask(int scene_id, int task_order, int upgrade_order) {
  return partyScenes->UpgradeTask(scene_id, task_order, upgrade_order, false);
}

// The mode manager calls this when the next party has a break due that has no start date yet. From
// then on the start date decides how long the break lasts.
void DataManager::StartVipBreakForScene(int sceneId) {
  partyScenes->StartVipBreakForScene(sceneId);
}

void DataManager::RemoveVipBreakTillSceneId(int sceneId) {
  partyScenes->RemoveVipBreakTillSceneId(sceneId);
}

void DataManager::unlockNextScene() { partyScenes->unlockNextScene(); }

int DataManager::ForceBuildAll(int sceneID) { return partyScenes->ForceBuildAll(sceneID); }

int DataManager::GetFinishPartyCashReward(int sceneID) const {
  return partyScenes->GetFinishPartyCashReward(sceneID);
}

// Combines two sources: the settings know which party is the last available, and the party scenes
// set that against the user data.
int DataManager::GetLastAvailableSceneIdByUserData() const {
  return partyScenes->GetLastAvailableSceneIdByUserData(GetLastAvailableScene());
}

// The party scenes receive the id before the one given: a call with 5 passes 4. By contrast,
// setCurrentScene stores its id unchanged, so the two can't be swapped for each other.
void DataManager::changeCurrentScene(int scene_id) {
  partyScenes->changeCurrentScene(scene_id - 1);
}

// This id comes from the user settings, whereas the default gift below is read from the
// preferences.
int DataManager::GetConnectionGiftId() const {
  return settingsManagerInstance->GetUserSettings().connection_gift;
}

// Only describes the gift and credits nothing: one gift box, with the id of the box in
// rewardSource. Handing it to the player is up to the caller.
Reward DataManager::GetMajorUpdateGift() const {
  Reward gift;
  gift.rewardType = static_cast<int>(REWARD_TYPE::GIFT_BOX);
  gift.rewardSource = Prefs().GetInt("default_gift_id");
  gift.rewardAmount = 1;
  return gift;
}

// The party makes no difference: each id leads to the same default gift box.
GiftBox DataManager::getGiftBySceneId(int /*scene_id*/) const {
  return getGiftBoxById(Prefs().GetInt("default_gift_id"));
}

GiftBox DataManager::getGiftBoxById(int gift_id) const { return partyScenes->getGiftById(gift_id); }

void DataManager::claimGiftBox(int giftID, bool isIAP) { partyScenes->ClaimGiftBox(giftID, isIAP); }

// Claims the boxes one at a time, so an amount of 3 makes three separate claims of the same box.
// An amount of zero or less claims nothing.
void DataManager::ClaimGiftBoxes(int GiftSource, int giftAmount, bool isIAP) {
  for (int claimed = 0; claimed < giftAmount; ++claimed) {
    claimGiftBox(GiftSource, isIAP);
  }
}

}  // namespace mm
