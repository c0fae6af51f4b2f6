#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/i_party_scenes.h"

namespace mm {

// The rules of parties and their tasks. Every operation works on a fresh copy of the stored list
// and writes it back whole. Screens reach it through DataManager.
class SceneDataManager : public IPartyScenes {
 public:
  std::vector<UserScene> getUserScenes() const override;
  // The stored list, mended in a copy of it only where a task is damaged: for a reader that only
  // looks, and writes no party while it holds the list.
  const std::vector<UserScene>& StoredScenes() const;
  void SetUserScene(const std::vector<UserScene>& user_scenes) const;
  std::optional<UserScene> getSceneById(int scene_id) const override;
  std::vector<PartyTask> getTasksBySceneId(int scene_id) const override;
  TasksProgress getTasksProgressBySceneId(int sceneID) const override;
  AvailableTaskList GetAvailableTasks(int sceneID) const override;
  void SetSeenTask(int sceneID, int taskOrder) override;

  // Takes the stars without checking the balance. A task that is built already is left alone.
  void BuildTask(int sceneID, int taskOrder) override;
  // The cash that building the rest of the party would pay.
  int GetFinishPartyCashReward(int sceneID) const override;
  // Builds the rest and returns the cash paid; the caller takes the stars.
  int ForceBuildAll(int sceneID) override;
  // The first task's build has been shown, so its onboarding is over.
  void FinishFirstTaskOnboarding();

  // -1 for a task that is not upgradeable or not built, else the chosen variant (0 for none).
  int GetTaskConfigById(int scene_id, int task_order) const override;
  // `isFree` is for a variant earned by watching an ad.
  bool UpgradeTask(int scene_id, int task_order, int upgrade_order, bool isFree = false) override;

  // Completes a fully built party: the next becomes current if it is open, else the mode ends.
  void unlockNextScene() override;
  // At start-up, releases a party that was finished in an earlier run.
  void CheckForUnlockScene();
  int GetLastAvailableSceneIdByUserData(int lastPrefabAvailableId) const override;
  void StartVipBreakForScene(int sceneId) override;
  void RemoveVipBreakTillSceneId(int sceneId) override;

  // The last gift box stands in for an unknown id.
  GiftBox getGiftById(int gift_id) const override;
  void ClaimGiftBox(int giftID, bool isIAP) override;

  // For the debug options.
  void RemoveCurrentVipBreakFromBackdoor();
  // `sceneToChangeTo` is a position in the list.
  void changeCurrentScene(int sceneToChangeTo) override;
  void ResetPartyTasks();

 private:
  void OnCreate() override;
  void EndVipBreaks(int firstId, int lastId);
  bool OpenNextScene(std::vector<UserScene>& scenes, size_t finishedIndex);
  void ReportUnusableScene(const UserScene* scene) const;
  Task<> PromptForReview(int taskId);

  // The stored list's generation last read, and a mended copy of it when it held a damaged task
  // (else the stored list is read as it is).
  mutable uint64_t _readGeneration = 0;
  mutable std::optional<std::vector<UserScene>> _mendedScenes;
};

}  // namespace mm
