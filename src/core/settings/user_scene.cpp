/*
 * Works out from a party's stored tasks and dates which tasks can be offered, how many of them the
 * stars cover, how far the party is built and whether its break still runs. Each answer is
 * computed anew from the fields, so a changed task shows at the next call.
 */
#include "core/settings/user_scene.h"

#include <algorithm>
#include <utility>

namespace mm {
namespace {

// No list, or an empty one, sets no condition. An order that no task has can never be met, so it
// keeps the task back.
bool AreConditionsMet(const PartyTask& task, const std::vector<PartyTask>& tasks) {
  if (!task.condition_order) return true;
  return std::all_of(task.condition_order->begin(), task.condition_order->end(), [&](int order) {
    return std::any_of(tasks.begin(), tasks.end(), [order](const PartyTask& other) {
      return other.task_order == order && other.IsBuilt();
    });
  });
}

}  // namespace

float TasksProgress::Percent() const {
  return total == 0 ? 0 : static_cast<float>(built * 100) / static_cast<float>(total);
}

// Whole dates count: a break of 2 days begun on the 10th covers the 10th and 11th and is over on
// the 12th at any hour.
bool UserScene::IsVipBreakActive(DateTime now) const {
  return vipBreakStartDate && now.Date() < vipBreakStartDate->Date().AddDays(vipBreak);
}

// Counted in floating-point days, so that the longest break that a save can hold cannot overflow.
void UserScene::EndVipBreak(DateTime now) {
  vipBreakStartDate = now.AddDays(-(static_cast<double>(vipBreak) + 1));
}

bool UserScene::IsFinished() const {
  return status == SCENE_STATUS::COMPLETED || status == SCENE_STATUS::ALL_BUILT;
}

PartyTask* UserScene::FindTask(int taskOrder) {
  return const_cast<PartyTask*>(std::as_const(*this).FindTask(taskOrder));
}

const PartyTask* UserScene::FindTask(int taskOrder) const {
  for (const PartyTask& task : tasks) {
    if (task.task_order == taskOrder) return &task;
  }
  return nullptr;
}

TasksProgress UserScene::Progress() const {
  TasksProgress progress{.total = static_cast<int>(tasks.size())};
  for (const PartyTask& task : tasks) {
    if (task.IsBuilt()) ++progress.built;
  }
  return progress;
}

AvailableTaskList UserScene::AvailableTasks(int stars) const {
  AvailableTaskList list;
  for (const PartyTask& task : tasks) {
    if (task.status == TASK_STATUS::NOT_BUILT && task.IsDescribed() &&
        AreConditionsMet(task, tasks)) {
      list.available.push_back(task);
    }
  }
  for (const PartyTask& task : list.available) {
    // Paid in list order, stopping at the first task out of reach: 4 stars against prices 2, 0 and
    // 3 give 2 affordable, even if a cheaper task follows. A negative price counts as 0.
    stars -= std::max(task.price, 0);
    if (stars < 0) break;
    ++list.affordable;
  }
  return list;
}

}  // namespace mm
