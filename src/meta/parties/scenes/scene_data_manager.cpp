/*
 * Reads the stored parties through one checked list, and changes them by editing a copy and saving
 * it. A party goes from CURRENT to ALL_BUILT in BuildTask or ForceBuildAll, then to COMPLETED in
 * OpenNextScene, which makes the following party CURRENT. The stars, the cash, the progress and
 * the current party's id live in DataManager, so a change of party has to update both places. The
 * state of the first task's onboarding is kept apart, in Prefs.
 */
#include "meta/parties/scenes/scene_data_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "core/data/data_storage.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/settings_manager.h"
#include "core/settings/stored_parties.h"
#include "home/interactors/home_interactors_manager.h"
#include "hosting/flow/game_manager.h"
#include "platform/clock.h"
#include "platform/saturation.h"

namespace mm {
namespace {

// Holds one of the two values below. FinishFirstTaskOnboarding takes a missing key as pending, so
// the onboarding can be finished even if BuildTask never wrote it.
constexpr char kOnboardingTaskKey[] = "onboarding_task";
constexpr int kOnboardingTaskPending = 1;
constexpr int kOnboardingTaskDone = -1;
constexpr float kReviewPromptDelay = 5;

// A UserScene*, or a const one in a const list.
template <typename Scenes>
auto* FindScene(Scenes& scenes, int sceneID) {
  // The pointer leads into the caller's list, so it is good only while that list lives and is not
  // resized. With a repeated id the first party wins.
  const auto scene = std::ranges::find(scenes, sceneID, &UserScene::sceneID);
  return scene == scenes.end() ? nullptr : &*scene;
}

// Null covers both an unknown party and a party without that task.
PartyTask* FindTask(std::vector<UserScene>& scenes, int sceneID, int taskOrder) {
  UserScene* scene = FindScene(scenes, sceneID);
  return scene ? scene->FindTask(taskOrder) : nullptr;
}

// No task has a negative id or price. The whole-party row's id -1 on a stored task made buying that
// task buy the whole party, and a price far below zero overflowed the stars it was paid with. Both
// are cleared as the parties are read, so the task stays itself and costs nothing.
bool IsDamaged(const PartyTask& task) { return task.task_id < 0 || task.price < 0; }

bool HasDamagedTask(const std::vector<UserScene>& scenes) {
  return std::ranges::any_of(
      scenes, [](const UserScene& scene) { return std::ranges::any_of(scene.tasks, IsDamaged); });
}

void ClearDamagedTasks(std::vector<UserScene>& scenes) {
  for (UserScene& scene : scenes) {
    for (PartyTask& task : scene.tasks) {
      // Only negative values change: an id of -1 becomes 0 and a price of -500 becomes 0, while a
      // price of 30 stays 30.
      task.task_id = std::max(task.task_id, 0);
      task.price = std::max(task.price, 0);
    }
  }
}

// Leaves the chosen variants of the tasks as they are; ResetPartyTasks clears those itself.
void Restart(UserScene& scene) {
  scene.status = SCENE_STATUS::CURRENT;
  for (PartyTask& task : scene.tasks)
    task.status = TASK_STATUS::NOT_BUILT;
}

}  // namespace

// The server's metadata rewrites the stored parties while the splash shows; mending them then keeps
// that copy out of the home's first frame, which asks for them next.
void SceneDataManager::OnCreate() {
  // The returned list is ignored: the call is made for its side effect of refreshing the mended
  // copy.
  Get<SettingsManager>().OnPartyMetadataApplied.Subscribe(*this, [this](auto&) { StoredScenes(); });
}

// Opening the home or the fans asks for the scenes many times in one frame, and reading them
// again each time took a third of that frame. The list is mended once for each that is stored, in
// a copy only when it needs mending: the frame that makes the services and the one that takes the
// server's metadata each copied the whole list for nothing.
const std::vector<UserScene>& SceneDataManager::StoredScenes() const {
  const StoredParties& stored = Get<StoredParties>();
  const std::vector<UserScene>& scenes = stored.Read();
  if (stored.Generation() != _readGeneration) {
    // Dropped first, so that a new list without damage is not hidden behind the mended copy of an
    // older one.
    _mendedScenes.reset();
    if (HasDamagedTask(scenes)) ClearDamagedTasks(_mendedScenes.emplace(scenes));
    _readGeneration = stored.Generation();
  }
  // The reference may lead into the mended copy, which is replaced once the generation changes, so
  // it must not be held across a write.
  return _mendedScenes ? *_mendedScenes : scenes;
}

std::vector<UserScene> SceneDataManager::getUserScenes() const { return StoredScenes(); }

void SceneDataManager::SetUserScene(const std::vector<UserScene>& user_scenes) const {
  // Copies from getUserScenes are mended already, so the first operation that saves one also
  // stores the cleared ids and prices.
  Get<StoredParties>().Write(user_scenes);
}

// The reads below look in the list as last read, and copy no more of it than they return: the fans
// screen asks for a party's tasks for each row it builds.
std::optional<UserScene> SceneDataManager::getSceneById(int scene_id) const {
  const UserScene* scene = FindScene(StoredScenes(), scene_id);
  return scene ? std::optional(*scene) : std::nullopt;
}

std::vector<PartyTask> SceneDataManager::getTasksBySceneId(int scene_id) const {
  // For an unknown id a default UserScene stands in, so the caller gets its tasks rather than an
  // error; the two reads below do the same.
  return getSceneById(scene_id).value_or(UserScene()).tasks;
}

TasksProgress SceneDataManager::getTasksProgressBySceneId(int sceneID) const {
  return getSceneById(sceneID).value_or(UserScene()).Progress();
}

AvailableTaskList SceneDataManager::GetAvailableTasks(int sceneID) const {
  const int stars = Get<DataManager>().UserData().stars;
  return getSceneById(sceneID).value_or(UserScene()).AvailableTasks(stars);
}

void SceneDataManager::SetSeenTask(int sceneID, int taskOrder) {
  std::vector<UserScene> scenes = getUserScenes();
  PartyTask* task = FindTask(scenes, sceneID, taskOrder);
  if (!task) return;
  task->seen = true;
  SetUserScene(scenes);
}

void SceneDataManager::BuildTask(int sceneID, int taskOrder) {
  std::vector<UserScene> scenes = getUserScenes();
  UserScene* scene = FindScene(scenes, sceneID);
  PartyTask* task = FindTask(scenes, sceneID, taskOrder);
  // With the party found but not the task, the report carries the party's data; with no party it
  // gets null.
  if (!task) return ReportUnusableScene(scene);
  if (task->IsBuilt()) return;

  auto& data = Get<DataManager>();
  // The price is never negative after the mending, so its negation cannot overflow or add stars: a
  // price of 3 becomes -3.
  data.addStars(-task->price);
  data.addCash(task->cashReward);
  task->status = TASK_STATUS::BUILT;
  // Counted after the status is set, and on the same copy, so the task just built is included and
  // the last one completes the party.
  const TasksProgress progress = scene->Progress();
  data.setSceneProgress(progress.Percent());
  if (progress.IsComplete()) scene->status = SCENE_STATUS::ALL_BUILT;
  // Saved before the downloads start, since they merge fresh metadata into the stored list.
  SetUserScene(scenes);
  if (progress.IsComplete()) {
    Get<SettingsManager>().DownloadAllFansAssets();
    Get<SettingsManager>().DownloadAssetBundles();
  }

  // Not awaited, so the five seconds that it may wait do not hold up the steps below.
  PromptForReview(task->task_id);
  const bool isFirstTask = sceneID == kFirstPartyId && taskOrder == 1;
  // A finished onboarding stays finished, even if the first task is built again after a reset.
  if (isFirstTask && Prefs().GetInt(kOnboardingTaskKey) != kOnboardingTaskDone) {
    Prefs().SetInt(kOnboardingTaskKey, kOnboardingTaskPending);
  }
  Get<IWexaAnalytics>().AddBuildTaskEvent(*task, true);
}

Task<> SceneDataManager::PromptForReview(int taskId) {
  if (taskId != Get<SettingsManager>().GetUserSettings().review_prompt_task_id) co_return;
  co_await WaitSeconds(kReviewPromptDelay);
  // Looked up after the wait, since the home may have gone by then; in that case nothing is shown.
  if (auto queue = Find<HomeInteractorsManager>()) queue->AskShowPopup("RateUsScene", {});
}

void SceneDataManager::FinishFirstTaskOnboarding() {
  if (Prefs().GetInt(kOnboardingTaskKey, kOnboardingTaskPending) == kOnboardingTaskPending) {
    Prefs().SetInt(kOnboardingTaskKey, kOnboardingTaskDone);
  }
}

int SceneDataManager::GetFinishPartyCashReward(int sceneID) const {
  int cash = 0;
  for (const PartyTask& task : getTasksBySceneId(sceneID)) {
    // The sum stops at the limit of int instead of overflowing. With rewards of 100 built, and 200
    // and 50 not built, the result is 250.
    if (!task.IsBuilt()) cash = SaturatedSum(cash, task.cashReward);
  }
  return cash;
}

int SceneDataManager::ForceBuildAll(int sceneID) {
  std::vector<UserScene> scenes = getUserScenes();
  UserScene* scene = FindScene(scenes, sceneID);
  if (!scene) return 0;
  auto& data = Get<DataManager>();
  int paid = 0;
  for (PartyTask& task : scene->tasks) {
    // Built tasks have paid already. Skipping them makes the returned cash equal to what
    // GetFinishPartyCashReward gave just before.
    if (task.IsBuilt()) continue;
    data.addCash(task.cashReward);
    task.status = TASK_STATUS::BUILT;
    paid = SaturatedSum(paid, task.cashReward);
    Get<IWexaAnalytics>().AddBuildTaskEvent(task, false);
  }
  data.setSceneProgress(kFullProgress);
  scene->status = SCENE_STATUS::ALL_BUILT;
  SetUserScene(scenes);
  Get<SettingsManager>().DownloadAssetBundles();
  return paid;
}

int SceneDataManager::GetTaskConfigById(int scene_id, int task_order) const {
  const UserScene* scene = FindScene(StoredScenes(), scene_id);
  const PartyTask* task = scene ? scene->FindTask(task_order) : nullptr;
  if (!task || !task->upgradeable || !task->IsBuilt()) return -1;
  // Variants are numbered from one, because 0 stands for no choice: a selected variant at position
  // 1 is returned as 2.
  for (size_t position = 0; position < task->upgrades.size(); ++position) {
    if (task->upgrades[position].selected) return static_cast<int>(position) + 1;
  }
  return 0;
}

bool SceneDataManager::UpgradeTask(int scene_id, int task_order, int upgrade_order, bool isFree) {
  std::vector<UserScene> scenes = getUserScenes();
  PartyTask* task = FindTask(scenes, scene_id, task_order);
  if (!task || !task->upgradeable) return false;
  // Checked before the subtraction below turns the order into a position: with three variants, 1
  // to 3 pass, while 0 and 4 are refused before anything is charged.
  if (upgrade_order < 1 || upgrade_order > std::ssize(task->upgrades)) return false;
  TaskUpgrades& variant = task->upgrades[upgrade_order - 1];
  variant.selected = true;
  if (!isFree) Get<DataManager>().addCash(-variant.price);
  SetUserScene(scenes);
  Get<IWexaAnalytics>().AddUpgradeTaskEvent(*task, upgrade_order);
  return true;
}

void SceneDataManager::unlockNextScene() {
  auto& data = Get<DataManager>();
  if (data.UserData().scene_progress < kFullProgress) return;
  std::vector<UserScene> scenes = getUserScenes();
  // Kept aside, because OpenNextScene may change the current party before the finished one is
  // announced at the end.
  const int finishedId = data.UserData().current_scene;
  const UserScene* finished = FindScene(scenes, finishedId);
  if (!finished) return ReportUnusableScene(nullptr);

  // The next party is the next in the list, so the finished one is passed as a position, taken
  // from its pointer's distance to the start of the list.
  if (!OpenNextScene(scenes, finished - scenes.data())) {
    auto& modes = Get<DataModeManager>();
    if (modes.GetCurrentMode() == PlatformMode::Parties) modes.CompleteMode();
  }
  // Announced whether or not the next party could open.
  data.InvokeSceneComplete(finishedId);
}

bool SceneDataManager::OpenNextScene(std::vector<UserScene>& scenes, size_t finishedIndex) {
  if (finishedIndex + 1 >= scenes.size()) return false;
  UserScene& next = scenes[finishedIndex + 1];
  if (next.vipBreak > 0) {
    // Stamped once and saved before the checks that may turn the party away, so that the break
    // runs on between attempts and a later call does not start it again.
    if (!next.vipBreakStartDate) next.vipBreakStartDate = Clock().Now();
    SetUserScene(scenes);
  }
  auto& settings = Get<SettingsManager>();
  if (!settings.GetBundleDownloadStatus(next.sceneID)) return false;
  if (next.IsVipBreakActive(Clock().Now())) return false;

  // Nothing is completed until the checks have passed. A refused attempt leaves the finished party
  // as it was, and it can be tried again later.
  scenes[finishedIndex].status = SCENE_STATUS::COMPLETED;
  next.status = SCENE_STATUS::CURRENT;
  Get<DataManager>().setCurrentScene(next.sceneID);
  Get<DataManager>().setSceneProgress(0);
  SetUserScene(scenes);
  settings.LoadLocalAssetBundleById(next.sceneID);
  return true;
}

void SceneDataManager::CheckForUnlockScene() {
  const TasksProgress progress = getTasksProgressBySceneId(Prefs().GetInt("current_scene"));
  const bool isPartiesMode = Get<DataModeManager>().GetCurrentMode() == PlatformMode::Parties;
  // A party stays at full progress when its successor was still downloading or on a VIP break, so
  // this tries again; unlockNextScene makes its own check of the progress.
  if (progress.Percent() == kFullProgress && isPartiesMode) unlockNextScene();
}

int SceneDataManager::GetLastAvailableSceneIdByUserData(int lastPrefabAvailableId) const {
  int highest = kFirstPartyId;
  for (const UserScene& scene : StoredScenes()) {
    // A break with no start date has not begun, so it counts as closed and not as over.
    const bool isBreakOver = scene.vipBreakStartDate && !scene.IsVipBreakActive(Clock().Now());
    if (scene.vipBreak == 0 || isBreakOver) highest = std::max(highest, scene.sceneID);
  }
  // With parties 1 to 3 free of breaks and party 4 on a running one, the highest is 3; a limit of
  // 2 then brings the result down to 2.
  return std::min(highest, lastPrefabAvailableId);
}

void SceneDataManager::StartVipBreakForScene(int sceneId) {
  std::vector<UserScene> scenes = getUserScenes();
  UserScene* scene = FindScene(scenes, sceneId);
  if (!scene) return;
  // Replaces an earlier start, so calling this during a break starts it afresh, unlike
  // OpenNextScene, which keeps the first date.
  scene->vipBreakStartDate = Clock().Now();
  SetUserScene(scenes);
}

void SceneDataManager::RemoveVipBreakTillSceneId(int sceneId) {
  EndVipBreaks(kFirstPartyId, sceneId);
}

void SceneDataManager::RemoveCurrentVipBreakFromBackdoor() {
  const int nextId = Get<DataManager>().UserData().current_scene + 1;
  EndVipBreaks(nextId, nextId);
}

void SceneDataManager::EndVipBreaks(int firstId, int lastId) {
  std::vector<UserScene> scenes = getUserScenes();
  for (UserScene& scene : scenes) {
    // Both ends are included, so passing the same id twice reaches that one party.
    const bool isInRange = scene.sceneID >= firstId && scene.sceneID <= lastId;
    if (isInRange && scene.vipBreak > 0) scene.EndVipBreak(Clock().Now());
  }
  SetUserScene(scenes);
}

GiftBox SceneDataManager::getGiftById(int gift_id) const {
  const std::vector<GiftBox>& gifts = Get<SettingsManager>().GetGiftBoxes();
  for (const GiftBox& gift : gifts) {
    if (gift.id == gift_id) return gift;
  }
  // With no gift boxes at all there is no last one to fall back on, so an empty box is returned.
  return gifts.empty() ? GiftBox() : gifts.back();
}

void SceneDataManager::ClaimGiftBox(int giftID, bool isIAP) {
  const GiftBox gift = getGiftById(giftID);
  if (isIAP) {
    Get<DataManager>().AddBankedCash(gift.cash);
  } else {
    Get<DataManager>().addCash(gift.cash);
  }
  for (const BoosterReward& reward : gift.booster_rewards) {
    Get<GameManager>().addBooster(reward.booster_id, reward.value);
  }
  // Comes after the boosters, so a box without cash still gives them and only the cash transaction
  // goes unrecorded.
  if (gift.cash < 1) return;
  Get<IWexaAnalytics>().AddTransactionEvent(TRANSACTION_TYPE::GIFT, CURRENCY_TYPE::CASH, gift.cash,
                                            SOURCE_TYPE::GIFT_ID, giftID, false);
}

void SceneDataManager::changeCurrentScene(int sceneToChangeTo) {
  std::vector<UserScene> scenes = getUserScenes();
  // A position outside the list changes nothing: with ten parties, 0 to 9 are accepted.
  if (sceneToChangeTo < 0 || sceneToChangeTo >= std::ssize(scenes)) return;
  Restart(scenes[sceneToChangeTo]);
  Get<DataManager>().setCurrentScene(scenes[sceneToChangeTo].sceneID);
  Get<DataManager>().setSceneProgress(0);
  SetUserScene(scenes);
  // Keeps BuildTask from marking the onboarding as pending again when the first party is replayed.
  if (sceneToChangeTo == 0) Prefs().SetInt(kOnboardingTaskKey, kOnboardingTaskDone);
}

void SceneDataManager::ResetPartyTasks() {
  std::vector<UserScene> scenes = getUserScenes();
  UserScene* scene = FindScene(scenes, Get<DataManager>().UserData().current_scene);
  if (!scene) return;
  Restart(*scene);
  // Restart leaves the variants alone, so a full reset has to clear them here.
  for (PartyTask& task : scene->tasks) {
    for (TaskUpgrades& variant : task.upgrades)
      variant.selected = false;
  }
  Get<DataManager>().setSceneProgress(0);
  SetUserScene(scenes);
}

void SceneDataManager::ReportUnusableScene(const UserScene* scene) const {
  AppLog::ToFirebase(*this,
                     scene ? fmt::format("scene id {} data: {}", scene->sceneID, ToJson(*scene))
                           : "scene id data is null");
}

}  // namespace mm
