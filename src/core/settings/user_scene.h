#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings/consts.h"
#include "platform/json.h"

namespace mm {

inline constexpr int kFirstPartyId = 1;
inline constexpr int kSecondPartyId = 2;
// The profile's `scene_progress` once every task is built.
inline constexpr float kFullProgress = 100;

// One customization variant of a task, bought with cash.
struct TaskUpgrades {
  int task_id = 0;
  int order = 0;
  int price = 0;
  bool selected = false;

  bool operator==(const TaskUpgrades&) const = default;
  void Fields(JsonFields& f) {
    f("task_id", task_id);
    f("order", order);
    f("price", price);
    f("selected", selected);
  }
};

// One piece of a party, bought with stars.
struct PartyTask {
  int task_id = 0;
  int task_order = 0;
  // The orders of the tasks that must be built first.
  std::optional<std::vector<int>> condition_order;
  int price = 0;
  std::string description;
  int status = TASK_STATUS::NOT_BUILT;
  bool upgradeable = false;
  std::vector<TaskUpgrades> upgrades;
  int cashReward = 0;
  bool seen = false;

  bool operator==(const PartyTask&) const = default;
  bool IsBuilt() const { return status == TASK_STATUS::BUILT; }
  // A task that the player can be offered: a record that arrived empty has no place in the party.
  bool IsDescribed() const { return task_order > 0; }

  void Fields(JsonFields& f) {
    f("task_id", task_id);
    f("task_order", task_order);
    f("condition_order", condition_order);
    f("price", price);
    f("description", description);
    f("status", status);
    f("upgradeable", upgradeable);
    f("upgrades", upgrades);
    f("cash_reward", cashReward);
    f("seen", seen);
  }
};

struct TasksProgress {
  int built = 0;
  int total = 0;

  bool IsComplete() const { return built == total; }
  float Percent() const;
};

struct AvailableTaskList {
  std::vector<PartyTask> available;
  // How many of the leading tasks the stars pay for one after another.
  int affordable = 0;
};

// A party (a "scene" in the stored data) with the player's progress in it.
struct UserScene {
  int sceneID = 0;
  std::string sceneName;
  int rewardBase = 0;
  int status = SCENE_STATUS::CURRENT;
  int duration = 0;
  int guestsRequirement = 0;
  int inviteDuration = 0;
  int inviteCount = 0;
  int screenshotOffset = 0;
  int partyReward = 0;
  // Days for which the party stays closed after the previous one is completed.
  int vipBreak = 0;
  std::optional<DateTime> vipBreakStartDate;
  std::vector<PartyTask> tasks;

  bool operator==(const UserScene&) const = default;
  bool IsVipBreakActive(DateTime now) const;
  // Moves the start of the break far enough back for it to be over.
  void EndVipBreak(DateTime now);
  bool IsFinished() const;
  PartyTask* FindTask(int taskOrder);
  const PartyTask* FindTask(int taskOrder) const;
  TasksProgress Progress() const;
  AvailableTaskList AvailableTasks(int stars) const;

  void Fields(JsonFields& f) {
    f("scene_id", sceneID);
    f("scene_name", sceneName);
    f("reward_base", rewardBase);
    f("status", status);
    f("duration", duration);
    f("guests_requirement", guestsRequirement);
    f("invite_duration", inviteDuration);
    f("invite_count", inviteCount);
    f("screen_offset", screenshotOffset);
    f("party_reward", partyReward);
    f("vip_break", vipBreak);
    f("vipBreakStartDate", vipBreakStartDate);
    f("tasks", tasks);
  }
};

// Part of the settings format; the gift of a party is in fact a GiftBox.
struct SceneGift {
  int id = 0;
  int scene_id = 0;
  int cash = 0;
  int boosters = 0;

  void Fields(JsonFields& f) {
    f("id", id);
    f("scene_id", scene_id);
    f("cash", cash);
    f("boosters", boosters);
  }
};

}  // namespace mm
