/*
 * Builds BlockLevel values from drawn rows and checks what they become: an opening board, goals,
 * tutorial targets or a problem text. The helpers give an empty drawing and a level with a valid
 * plain goal, so each test changes just the part it is about. Problem() returns an empty string
 * for a playable level, and the tests that go on to read a board check that first.
 */
#include <gtest/gtest.h>

#include "games/block_placement/template/level_layout.h"

namespace mm::block_placement::Orvane {
namespace {

GridDrawing Empty() { return GridDrawing(BlockLevel::kSide, "........."); }

// A goal of 0 leaves the plain override unset, which lets the painted stars or the tutorial
// decide. An empty board argument means the level has no board of its own, as a tutorial needs.
BlockLevel Level(GridDrawing board, int plainGoal = 20) {
  return {.board = std::move(board), .goldenTileOverride = plainGoal};
}

TEST(LevelLayout, PaintedCellsBecomeBlocksStarsAndBombs) {
  GridDrawing board = Empty();
  board[0] = "#...1....";
  board[8] = "0...1....";
  BlockLevel level = Level(board);
  level.bombs = {{.tilePosition = {0, 0}, .bombAmount = 6}};  // bottom-left, drawn from below
  ASSERT_EQ(level.Problem(), "");
  const Board start = level.OpeningBoard();
  EXPECT_TRUE(start.At({0, 0}).isFilled);
  EXPECT_FALSE(start.At({0, 0}).star_enabled);
  EXPECT_EQ(start.At({4, 0}).star_index, 1);
  EXPECT_TRUE(start.At({0, 8}).star_enabled);
  // Bomb positions count rows from the bottom while board cells count from the top, so the bomb at
  // (0, 0) lands on the star at (0, 8).
  EXPECT_EQ(start.At({0, 8}).bombAmount, 6);
  EXPECT_FALSE(start.At({1, 1}).isFilled);
}

TEST(LevelLayout, GoalsComeFromThePaintedStarsOrTheOverride) {
  GridDrawing board = Empty();
  board[0] = "2.0.2....";
  // Goals come out by star index, not in painted order: one star of kind 0, then two of kind 2.
  const Goals counted = Level(board, 0).OpeningGoals();
  ASSERT_EQ(counted.stars.size(), 2u);
  EXPECT_EQ(counted.stars[0].index, 0);
  EXPECT_EQ(counted.stars[0].amount, 1);
  EXPECT_EQ(counted.stars[1].index, 2);
  EXPECT_EQ(counted.stars[1].amount, 2);

  BlockLevel set = Level(board, 0);
  // The override replaces the counted goals altogether, so the two painted stars of kind 2 are no
  // longer asked for.
  set.goalTileAmount = 1;
  const Goals overridden = set.OpeningGoals();
  ASSERT_EQ(overridden.stars.size(), 1u);
  EXPECT_EQ(overridden.stars[0].index, 0);
  EXPECT_EQ(overridden.stars[0].amount, 1);
}

// A broken level is refused with one sentence that says what is wrong.
TEST(LevelLayout, BrokenLevelsAreRefusedWithTheirProblem) {
  GridDrawing fullRow = Empty();
  fullRow[2] = "#########";
  GridDrawing twoStars = Empty();
  twoStars[0] = "00.......";
  BlockLevel tooManyStars = Level(twoStars, 0);
  tooManyStars.goalTileAmount = 3;
  BlockLevel bombOnEmpty = Level(Empty());
  bombOnEmpty.bombs = {{.tilePosition = {3, 3}, .bombAmount = 4}};
  BlockLevel fewSteps = Level({});
  fewSteps.tutorialSteps = {Empty()};

  const std::vector<std::pair<BlockLevel, std::string>> cases{
      {Level({"#"}), "board has 1 rows where 9 are expected"},
      {Level(GridDrawing(9, "#x.......")), "board has the unknown tile"},
      {Level(Empty(), 0), "has no goal"},
      {Level(Empty(), 501), "has a plain goal of 501, outside 1 to 500"},
      {tooManyStars, "asks for 3 stars of kind 0 where 2 are painted"},
      {bombOnEmpty, "has a bomb at (3, 3) off the occupied cells"},
      {fewSteps, "has 1 tutorial steps where 4 are needed"},
      {Level(fullRow), "has row 2 full at the start"},
      {[] {
         BlockLevel aimless = Level({}, 0);
         aimless.tutorialSteps = {Empty(), Empty(), Empty(), Empty()};
         return aimless;
       }(),
       "has no target in tutorial step 1"},
      {[] {
         // A drawing of nothing but empty cells still counts as a board; only a drawing without
         // rows does not.
         BlockLevel both = Level(Empty());
         both.tutorialSteps = {Empty(), Empty(), Empty(), Empty()};
         return both;
       }(),
       "is a tutorial with a board besides its first step"},
  };
  for (const auto& [level, problem] : cases) {
    // Only the start is compared, so a message may go on with further detail.
    EXPECT_TRUE(level.Problem().starts_with(problem)) << level.Problem();
  }
}

TEST(LevelLayout, TutorialPlaysItsFirstStepWithTheFixedGoal) {
  GridDrawing first = Empty();
  // In a tutorial step a digit marks a target and leaves its cell empty. That is why row 4 is not
  // refused as full, and why it yields eight blocks and one target.
  first[4] = "########1";
  GridDrawing second = Empty();
  second[0] = "2........";
  GridDrawing third = Empty();
  third[8] = "........3";
  BlockLevel level = Level({}, 0);
  // The last step has no target and the level is still valid, whereas a first step without one is
  // refused.
  level.tutorialSteps = {first, second, third, Empty()};
  ASSERT_EQ(level.Problem(), "");
  EXPECT_EQ(level.OpeningGoals().regular, BlockLevel::kTutorialGoal);
  EXPECT_TRUE(level.OpeningGoals().stars.empty());
  EXPECT_TRUE(level.OpeningBoard().At({0, 4}).isFilled);
  EXPECT_FALSE(level.OpeningBoard().At({8, 4}).isFilled);
  EXPECT_EQ(level.TutorialTargets(1), (std::vector<Cell>{{8, 4}}));
  EXPECT_EQ(level.TutorialTargets(2), (std::vector<Cell>{{0, 0}}));
  EXPECT_EQ(level.TutorialBlocks(1).size(), 8u);
}

TEST(LevelLayout, LevelsPastTheTableCycleFromTheEleventh) {
  // Levels 11 to 54 form a cycle of 44, so 98 is 43 past 55 and plays 54, and 99 starts again at
  // 11.
  const std::vector<std::pair<int, int>> cases{{1, 1}, {54, 54}, {55, 11}, {98, 54}, {99, 11}};
  for (const auto& [player, played] : cases) {
    EXPECT_EQ(PlayedLevel(player, 54), played) << player;
  }
}

}  // namespace
}  // namespace mm::block_placement::Orvane
