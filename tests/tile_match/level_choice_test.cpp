/*
 * Checks how a level index past the end of the list is mapped back into it, and which lists cannot
 * repeat this way.
 */
#include "games/matching/tile_match/levels/level_choice.h"

#include <gtest/gtest.h>

namespace mm::tile_match {
namespace {

TEST(LevelChoice, PastTheEndTheLevelsRepeatFromTenWithoutTheTutorials) {
  const TutorialLevels tutorials = {12, 20};
  // The cycle is 10 to 49 without 12 and 20, so 38 levels: 52 would be 12 and becomes 13, and 88 =
  // 50 + 38 is back at 10.
  const std::pair<int, int> plays[] = {{0, 0},   {49, 49}, {50, 10}, {51, 11}, {52, 13},
                                       {53, 14}, {59, 21}, {88, 10}, {90, 13}};
  for (const auto& [level, index] : plays) {
    EXPECT_EQ(LevelIndexOf(level, 50, tutorials), index) << "level " << level;
  }
}

TEST(LevelChoice, ATutorialAtNineIsCountedOnceAndShiftsTheCycle) {
  // The 9 lies before the cycle yet moves its start from 10 to 11; the 3 does not.
  EXPECT_EQ(LevelIndexOf(50, 50, {3, 9}), 11);
  EXPECT_EQ(LevelIndexOf(50, 50, {3, 4}), 10);
}

TEST(LevelChoice, AListWhoseCycleHoldsOnlyTutorialsIsRefused) {
  EXPECT_EQ(LevelChoiceProblem(60, {3, 7}), "");
  EXPECT_EQ(LevelChoiceProblem(13, {10, 11}), "");
  EXPECT_EQ(LevelChoiceProblem(12, {10, 11}),
            "every level from 10 on is a tutorial, so none can repeat");
  EXPECT_EQ(LevelChoiceProblem(11, {10, 3}),
            "every level from 10 on is a tutorial, so none can repeat");
  EXPECT_EQ(LevelChoiceProblem(10, {3, 4}), "there are 10 levels, and more than 10 are needed");
}

}  // namespace
}  // namespace mm::tile_match
