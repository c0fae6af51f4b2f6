/*
 * Applies a restored game to hand-made parties and boosters and checks the state that each ends
 * in. The party test updates the same scenes twice, so its last check builds on what the first
 * update left.
 */
#include "account/restore/restored_progress.h"

#include <gtest/gtest.h>

#include "core/settings/game_booster.h"
#include "core/settings/user_scene.h"

namespace mm {
namespace {

std::vector<UserScene> ThreeParties() {
  auto party = [](int id) {
    // Task ids are ten times the party's id, so the restored pair {10, 2} reaches party 1's only
    // task.
    const PartyTask task{.task_id = id * 10, .upgradeable = true, .upgrades = {{}, {}}};
    return UserScene{.sceneID = id, .tasks = {task}};
  };
  return {party(1), party(2), party(3)};
}

TEST(RestoredProgressTest, PartiesTakeTheirStatusAndValidUpgradesOnly) {
  std::vector<UserScene> scenes = ThreeParties();
  const ResponseScenes restored{std::vector{10, 20}, std::vector<ResponseTasks>{{10, 2}, {20, 3}}};
  UpdateUserScenes(scenes, restored, 2, 99.9f);

  EXPECT_EQ(scenes[0].status, SCENE_STATUS::COMPLETED);
  EXPECT_EQ(scenes[1].status, SCENE_STATUS::ALL_BUILT);
  EXPECT_EQ(scenes[2].status, SCENE_STATUS::LOCKED);
  // Choices count from one: {10, 2} selects upgrades[1], while {20, 3} points past party 2's two
  // upgrades and selects neither.
  EXPECT_TRUE(scenes[0].tasks[0].upgrades[1].selected);
  EXPECT_FALSE(scenes[1].tasks[0].upgrades[0].selected || scenes[1].tasks[0].upgrades[1].selected);

  UpdateUserScenes(scenes, restored, 3, 0);
  EXPECT_EQ(scenes[2].status, SCENE_STATUS::CURRENT);
}

TEST(RestoredProgressTest, BoostersOpenByDiscoballsAndDefaultToOne) {
  std::vector<GameBooster> boosters = {{.id = 1, .amount = 9, .unlock_at = 20},
                                       {.id = 2, .amount = 9, .unlock_at = 21}};
  // Booster 1 is listed twice and the first amount, 4, wins over 7. Booster 2 is not listed, so
  // its 9 becomes 1. The limit is inclusive: 20 opens unlock_at 20 but not 21.
  UpdateUserBoosters(boosters, {{1, 4}, {1, 7}}, 20);
  EXPECT_EQ(boosters[0].amount, 4);
  EXPECT_EQ(boosters[0].status, BOOSTER_STATUS::OPEN);
  EXPECT_EQ(boosters[1].amount, 1);
  EXPECT_EQ(boosters[1].status, BOOSTER_STATUS::LOCKED);
}

}  // namespace
}  // namespace mm
