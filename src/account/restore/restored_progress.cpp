/*
 * Merges a restored account's rows into the lists the device already has, matching them by id. The
 * loops run over the device's lists, so a restored row with an unknown id is ignored and nothing
 * is added or removed. What a missing row means differs by list: a task becomes not built, a game
 * keeps its level, and a booster gets a fixed amount.
 */
#include "account/restore/restored_progress.h"

#include <algorithm>
#include "meta/parties/scenes/scene_data_manager.h"

#include "core/settings/game.h"
#include "core/settings/game_booster.h"
#include "core/settings/user_scene.h"
#include "platform/lists.h"

namespace mm {
namespace {

constexpr int kUnlistedBoosterAmount = 1;

// Variants count from 1, so 2 selects `upgrades[1]`. A row with 0 or a number past the end is
// passed over in the search, which keeps the index in range and lets a later valid row for the
// same task count.
void SelectUpgrade(PartyTask& task, const std::vector<ResponseTasks>& updatedTasks) {
  const auto row = std::ranges::find_if(updatedTasks, [&](const ResponseTasks& updated) {
    return updated.task_id == task.task_id && updated.task_upgrade >= 1 &&
           updated.task_upgrade <= std::ssize(task.upgrades);
  });
  if (row != updatedTasks.end()) task.upgrades[row->task_upgrade - 1].selected = true;
}

void UpdateUserTasks(std::vector<PartyTask>& tasks, const ResponseScenes& restored) {
  for (PartyTask& task : tasks) {
    const bool built = Has(*restored.tasks, task.task_id);
    task.status = built ? TASK_STATUS::BUILT : TASK_STATUS::NOT_BUILT;
    if (built && task.upgradeable && restored.updated_tasks) {
      SelectUpgrade(task, *restored.updated_tasks);
    }
  }
}

// With 3 as the current scene, scene 2 is completed and scene 4 is locked whatever their tasks
// say; progress and tasks decide only for scene 3.
int RestoredSceneStatus(const UserScene& scene, int currentSceneId, float sceneProgress) {
  if (scene.sceneID < currentSceneId) return SCENE_STATUS::COMPLETED;
  if (scene.sceneID > currentSceneId) return SCENE_STATUS::LOCKED;
  // `all_of` holds for an empty list, so without the first test a scene with no tasks would count
  // as fully built.
  const bool allBuilt =
      !scene.tasks.empty() && std::ranges::all_of(scene.tasks, &PartyTask::IsBuilt);
  return sceneProgress == kFullProgress || allBuilt ? SCENE_STATUS::ALL_BUILT
                                                    : SCENE_STATUS::CURRENT;
}

void UpdateUserSceneStatus(UserScene& scene, int currentSceneId, float sceneProgress) {
  scene.status = RestoredSceneStatus(scene, currentSceneId, sceneProgress);
}

}  // namespace

void UpdateUserScenes(std::vector<UserScene>& scenes, const ResponseScenes& restored,
                      int currentSceneId, float sceneProgress) {
  for (UserScene& scene : scenes) {
    // Tasks go first, because the scene's status is worked out from them.
    if (restored.tasks) UpdateUserTasks(scene.tasks, restored);
    UpdateUserSceneStatus(scene, currentSceneId, sceneProgress);
  }
}

void UpdateUserGames(std::vector<Game>& games, const std::vector<ResponseGames>& restored) {
  for (Game& game : games) {
    const auto row = std::ranges::find(restored, game.game_id, &ResponseGames::game_id);
    if (row != restored.end()) game.level = row->level;
  }
}

void UpdateUserBoosters(std::vector<GameBooster>& boosters,
                        const std::vector<ResponseBoosters>& restored, int discoballs) {
  for (GameBooster& booster : boosters) {
    const auto row = std::ranges::find(restored, booster.id, &ResponseBoosters::booster_id);
    booster.amount = row != restored.end() ? row->amount : kUnlistedBoosterAmount;
    // The threshold itself opens the booster: with `unlock_at` 5, 4 discoballs leave it locked and
    // 5 open it.
    booster.status = discoballs < booster.unlock_at ? BOOSTER_STATUS::LOCKED : BOOSTER_STATUS::OPEN;
  }
}

}  // namespace mm
