#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings/gift_box.h"
#include "core/settings/user_scene.h"
#include "engine/core/object.h"

namespace mm {

// The rules of parties and their tasks. Every operation works on a fresh copy of the stored list
// and writes it back whole. Screens reach it through DataManager.
class SceneDataManager : public Object {
 public:
  std::vector<UserScene> getUserScenes() const;
  void SetUserScene(const std::vector<UserScene>& user_scenes) const;
  std::optional<UserScene> getSceneById(int scene_id) const;
  std::vector<PartyTask> getTasksBySceneId(int scene_id) const;
  TasksProgress getTasksProgressBySceneId(int sceneID) const;
  AvailableTaskList GetAvailableTasks(int sceneID) const;
  void SetSeenTask(int sceneID, int taskOrder);

  // Takes the stars without checking the balance. A task that is built already is left alone.
  void BuildTask(int sceneID, int taskOrder);
  // The cash that building the rest of the party would pay.
  int GetFinishPartyCashReward(int sceneID) const;
  // Builds the rest and returns the cash paid; the caller takes the stars.
  int ForceBuildAll(int sceneID);
  // The first task's build has been shown, so its onboarding is over.
  void FinishFirstTaskOnboarding();

  // -1 for a task that is not upgradeable or not built, else the chosen variant (0 for none).
  int GetTaskConfigById(int scene_id, int task_order) const;
  // `isFree` is for a variant earned by watching an ad.
  bool UpgradeTask(int scene_id, int task_order, int upgrade_order, bool isFree = false);

  // Completes a fully built party: the next becomes current if it is open, else the mode ends.
  void unlockNextScene();
  // At start-up, releases a party that was finished in an earlier run.
  void CheckForUnlockScene();
  int GetLastAvailableSceneIdByUserData(int lastPrefabAvailableId) const;
  void StartVipBreakForScene(int sceneId);
  void RemoveVipBreakTillSceneId(int sceneId);

  // The last gift box stands in for an unknown id.
  GiftBox getGiftById(int gift_id) const;
  void ClaimGiftBox(int giftID, bool isIAP);

  // For the debug options.
  void RemoveCurrentVipBreakFromBackdoor();
  // `sceneToChangeTo` is a position in the list.
  void changeCurrentScene(int sceneToChangeTo);
  void ResetPartyTasks();

 private:
  void EndVipBreaks(int firstId, int lastId);
  bool OpenNextScene(std::vector<UserScene>& scenes, size_t finishedIndex);
  void ReportUnusableScene(const UserScene* scene) const;
  Task<> PromptForReview(int taskId);

  // The scenes as last read, and the stored text they were read from.
  mutable std::string _readScenesText;
  mutable std::vector<UserScene> _readScenes;
};

}  // namespace mm
