/*
 * Checks how a newly read list takes over what the player already has, for parties, games and
 * boosters. Each test parses both lists from JSON, passes them to an update function that rewrites
 * the new list in place, and reads the outcome there. Progress comes from the stored rows, tuning
 * such as prices from the new ones.
 */
#include "core/settings/progress_merge.h"

#include <gtest/gtest.h>

namespace mm {
namespace {

// A text that does not parse makes value() throw, so a mistyped list fails its test instead of
// passing as an empty one.
template <typename T>
std::vector<T> Rows(std::string_view json) {
  return FromJson<std::vector<T>>(json).value();
}

TEST(ProgressMerge, PartiesKeepTheirProgressAndTakeTheNewTuning) {
  const DateTime now(2025, 3, 10);
  const auto stored = Rows<UserScene>(R"([
    {"scene_id": 1, "status": 0, "tasks": [
      {"task_order": 1, "price": 1, "status": 1, "seen": true, "upgradeable": true,
       "upgrades": [{"order": 2, "selected": true}]}]},
    {"scene_id": 2, "status": 0, "vipBreakStartDate": "2025-03-09"}])");
  auto scenes = Rows<UserScene>(R"([
    {"scene_id": 1, "status": 1, "vip_break": 3, "tasks": [
      {"task_order": 2, "price": 9},
      {"task_order": 1, "price": 5, "upgradeable": true, "upgrades": [{"order": 1}, {"order": 2}]}]},
    {"scene_id": 2, "vip_break": 3}])");

  UpdateSceneSettings(scenes, stored, 1, now);

  // Tasks and upgrades are matched by their order numbers, not by position: stored task 1 sat at
  // index 0 and is found at index 1 here.
  const PartyTask& kept = scenes[0].tasks[1];
  EXPECT_TRUE(kept.IsBuilt() && kept.seen);
  EXPECT_EQ(kept.price, 5);
  EXPECT_FALSE(kept.upgrades[0].selected);
  EXPECT_TRUE(kept.upgrades[1].selected);
  EXPECT_FALSE(scenes[0].tasks[0].IsBuilt());
  EXPECT_EQ(scenes[0].status, SCENE_STATUS::CURRENT);
  // Party 1 has no stored start date and gets one 4 days back, 6 March, for a vip_break of 3;
  // party 2 keeps its stored 9 March.
  EXPECT_EQ(scenes[0].vipBreakStartDate, now.AddDays(-4));
  EXPECT_EQ(scenes[1].status, SCENE_STATUS::LOCKED);
  EXPECT_EQ(scenes[1].vipBreakStartDate, DateTime(2025, 3, 9));
}

TEST(ProgressMerge, GamesKeepTheirLevelAndBoostersTheirStock) {
  auto games = Rows<Game>(R"([{"game_id": 4, "level": 1}, {"game_id": 8, "level": 1}])");
  UpdateGamesSettings(games, Rows<Game>(R"([{"game_id": 8, "level": 7, "fail_counter": 2}])"));
  EXPECT_EQ(games[0].level, 1);
  EXPECT_EQ(games[1].level, 7);
  EXPECT_FALSE(games[1].fail_counter);

  auto boosters = Rows<GameBooster>(R"([{"id": 1, "amount": 2, "cost": 90}])");
  UpdateGameBoosterSettings(boosters,
                            Rows<GameBooster>(R"([{"id": 1, "amount": 6, "status": 2}])"));
  EXPECT_EQ(boosters[0].amount, 6);
  EXPECT_EQ(boosters[0].cost, 90);
  EXPECT_EQ(boosters[0].status, BOOSTER_STATUS::OPEN);
}

}  // namespace
}  // namespace mm
