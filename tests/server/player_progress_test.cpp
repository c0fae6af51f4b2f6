/*
 * Checks how a finished level moves the stored level of its game.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/settings/consts.h"
#include "server/linking/player_progress.h"

namespace mm::server {
namespace {

Json LevelEnd(int level, bool isSuccess) {
  // fmt prints a bool as true or false, which JSON reads as a literal.
  return *Json::Parse(fmt::format(
      R"({{"game_id": 8, "level": {}, "is_success": {}, "game_mode": 0}})", level, isSuccess));
}

TEST(PlayerProgressTest, AWonLevelMovesItsGameOnAndTheHighestStays) {
  PlayerProgress progress;
  ASSERT_TRUE(progress.Learn(EVENT_TYPE::END_LEVEL, LevelEnd(4, true), DateTime()));
  EXPECT_EQ(progress.gameLevels[8], 5);
  progress.Learn(EVENT_TYPE::END_LEVEL, LevelEnd(6, false), DateTime());
  // A lost level is stored as itself, a won one as the next: 4 won gives 5.
  EXPECT_EQ(progress.gameLevels[8], 6);
  constexpr int kHighest = std::numeric_limits<int>::max();
  progress.Learn(EVENT_TYPE::END_LEVEL, LevelEnd(kHighest, true), DateTime());
  // One more would overflow int, so the highest level stays.
  EXPECT_EQ(progress.gameLevels[8], kHighest);
}

}  // namespace
}  // namespace mm::server
