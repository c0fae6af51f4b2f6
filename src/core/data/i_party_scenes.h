/*
 * An abstract interface: its reads are const and return by value, so a caller holds its own object
 * rather than a reference into the implementer's state. Changes go through the non-const calls,
 * most of which name a party by scene id, and a task by that id plus its order.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/settings/gift_box.h"
#include "core/settings/user_scene.h"
#include "engine/core/object.h"

namespace mm {

// The parties, their tasks and gift boxes, as the hub's facades reach them.
class IPartyScenes : public Object {
 public:
  virtual std::vector<UserScene> getUserScenes() const = 0;
  // May come back empty, so test it before use; getGiftById returns a plain GiftBox, whose
  // signature has no such empty case.
  virtual std::optional<UserScene> getSceneById(int scene_id) const = 0;
  virtual std::vector<PartyTask> getTasksBySceneId(int scene_id) const = 0;
  virtual TasksProgress getTasksProgressBySceneId(int sceneID) const = 0;
  virtual AvailableTaskList GetAvailableTasks(int sceneID) const = 0;
  virtual void SetSeenTask(int sceneID, int taskOrder) = 0;
  virtual void BuildTask(int sceneID, int taskOrder) = 0;
  virtual int GetFinishPartyCashReward(int sceneID) const = 0;
  virtual int ForceBuildAll(int sceneID) = 0;
  virtual int GetTaskConfigById(int scene_id, int task_order) const = 0;
  virtual bool UpgradeTask(int scene_id, int task_order, int upgrade_order, bool isFree) = 0;
  virtual void unlockNextScene() = 0;
  virtual int GetLastAvailableSceneIdByUserData(int lastPrefabAvailableId) const = 0;
  virtual void StartVipBreakForScene(int sceneId) = 0;
  virtual void RemoveVipBreakTillSceneId(int sceneId) = 0;
  virtual GiftBox getGiftById(int gift_id) const = 0;
  virtual void ClaimGiftBox(int giftID, bool isIAP) = 0;
  // `sceneToChangeTo` is a position in the list.
  virtual void changeCurrentScene(int sceneToChangeTo) = 0;
};

}  // namespace mm
