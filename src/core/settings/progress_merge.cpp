/*
 * Pairs new rows with stored ones by an integer key and copies chosen fields across, going down
 * from scenes to tasks and from tasks to upgrades. A new row without a stored partner keeps its
 * own values, and a stored row without a new one is dropped.
 */
#include "core/settings/progress_merge.h"

#include <algorithm>

namespace mm {
namespace {

// Calls carry(row, its stored counterpart) for each row that has one.
template <typename Row, typename Carry>
void ForEachMatch(std::vector<Row>& rows, const std::vector<Row>& stored, int Row::* key,
                  Carry carry) {
  for (Row& row : rows) {
    // If the stored rows repeat a key, the first one counts.
    const auto old = std::ranges::find(stored, row.*key, key);
    if (old != stored.end()) carry(row, *old);
  }
}

void CarryTask(PartyTask& task, const PartyTask& old) {
  task.status = old.status;
  task.seen = old.seen;
  // Selections carry over only if the task is upgradeable on both sides.
  if (!task.upgradeable || !old.upgradeable) return;
  ForEachMatch(
      task.upgrades, old.upgrades, &TaskUpgrades::order,
      [](auto& upgrade, const auto& oldUpgrade) { upgrade.selected = oldUpgrade.selected; });
}

// The break before a party that the player has reached counts as over.
void UpdateVipBreakData(const UserScene& oldScene, UserScene& newScene, int currentScene,
                        DateTime now) {
  // With the player at scene 4, scene 5 keeps its stored break start, while scenes up to 4 have
  // their break ended.
  if (newScene.sceneID > currentScene) {
    newScene.vipBreakStartDate = oldScene.vipBreakStartDate;
  } else {
    newScene.EndVipBreak(now);
  }
}

}  // namespace

void UpdateSceneSettings(std::vector<UserScene>& scenes, const std::vector<UserScene>& stored,
                         int currentScene, DateTime now) {
  ForEachMatch(scenes, stored, &UserScene::sceneID, [&](UserScene& scene, const UserScene& old) {
    scene.status = old.status;
    UpdateVipBreakData(old, scene, currentScene, now);
    // Tests the status just copied: a scene stored as current but beyond the player's scene is
    // locked again.
    if (scene.status == SCENE_STATUS::CURRENT && scene.sceneID > currentScene) {
      scene.status = SCENE_STATUS::LOCKED;
    }
    ForEachMatch(scene.tasks, old.tasks, &PartyTask::task_order, CarryTask);
  });
}

void UpdateGamesSettings(std::vector<Game>& games, const std::vector<Game>& stored) {
  ForEachMatch(games, stored, &Game::game_id,
               [](Game& game, const Game& old) { game.level = old.level; });
}

void UpdateGameBoosterSettings(std::vector<GameBooster>& boosters,
                               const std::vector<GameBooster>& stored) {
  ForEachMatch(boosters, stored, &GameBooster::id,
               [](GameBooster& booster, const GameBooster& old) {
                 booster.amount = old.amount;
                 // SHOW_IN_HOME turns into OPEN; other statuses carry over unchanged.
                 booster.status =
                     old.status == BOOSTER_STATUS::SHOW_IN_HOME ? BOOSTER_STATUS::OPEN : old.status;
               });
}

}  // namespace mm
