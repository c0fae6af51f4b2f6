/*
 * Checks how a level number and a level record turn into a board, goals and moves. Plain table
 * tests cover the choice of level and of move row, and the fixture's board and random source serve
 * the tests that build a level. Records are written as JSON and go through the same parsing as a
 * level file, so defaults for absent fields are part of what is tested.
 */
#include "games/connect_dots/levels/level_table.h"
#include "platform/lists.h"
#include "tests/connect_dots/drawn_board.h"

namespace mm::connect_dots {
namespace {

using LevelBuilderTest = DrawnBoard;

gldLevelData Parse(const std::string& json) { return FromJson<gldLevelData>(json).value(); }

TEST(LevelTableTest, WrapsPastItsEndWithoutTheIntroductions) {
  // With 80 levels the cycle is 70 long and restarts at 11, so 81 and 151 both give 11. Where the
  // plain result would be 12, 35, 55 or 70, the next level is played: 82 - 70 = 12 becomes 13, the
  // same as 83.
  const std::pair<int, int> cases[] = {{1, 1},    {80, 80},  {81, 11},  {82, 13},  {83, 13},
                                       {104, 34}, {105, 36}, {125, 56}, {140, 71}, {151, 11}};
  for (const auto& [level, played] : cases) {
    EXPECT_EQ(GetNextOverflowLevel(level, 80), played) << level;
  }
  // Here 12 is the last level, so there is no 13 to pass on to and 12 itself is played.
  EXPECT_EQ(GetNextOverflowLevel(14, 12), 12);
}

TEST(LevelTableTest, ChoosesTheMoveRowByTheSumOfTheGoals) {
  // Both ends of the range use row 3: a sum of 0 as well as one above 150. The limits belong to
  // the lower row, as 150 gives 2 and 151 gives 3.
  const std::pair<int, int> cases[] = {{0, 3}, {40, 0}, {60, 0}, {100, 1}, {150, 2}, {151, 3}};
  for (const auto& [sum, row] : cases) {
    EXPECT_EQ(MoveTableRow(sum), row) << sum;
  }
}

TEST_F(LevelBuilderTest, ARandomBoardAsksOnlyForColoursThatItHas) {
  const gldLevelData level =
      Parse(R"({"useBoardPool": true, "colorsToUse": ["DarkBlue", "LightGreen", "Pink"]})");
  // All four rows hold only sevens, so the move count is 7 whichever row the random goals lead to.
  RandomBoards pool{{Tilemap()}, std::vector<moveData>(4, {{7, 7, 7}})};
  pool.boardsPool[0].board = {"o o", "o o"};

  // The random source runs on from one build to the next, so the 30 runs try different boards and
  // goals.
  for (int run = 0; run < 30; ++run) {
    const LevelStart start = BuildLevel(level, pool, 11, board, rng);
    EXPECT_EQ(start.moves, 7);
    EXPECT_GE(start.goals.size(), 2u);
    for (const GameGoal& goal : start.goals) {
      EXPECT_TRUE(Has(level.colorsToUse, goal.TileType));
      EXPECT_TRUE(goal.GoalCount >= 20 && goal.GoalCount <= 50);
    }
  }
}

TEST_F(LevelBuilderTest, TheOlderRecordSkipsForcesAndPaintsLevelSeven) {
  const gldLevelData level = Parse(R"({"legacyLevelData": {
      "skipColumns": [7, 99], "forceAddSpecific": [{"x": 7, "y": 2}]}})");
  // A board is built first so that the second build has something to replace.
  Draw({"# $ ."});
  BuildLevel(level, {}, 7, board, rng);

  // Skipping column 7 leaves 7 columns of 8 dots, and the forced cell {7, 2} puts one dot back, 57
  // in all. Column 99 is off the board and changes nothing.
  EXPECT_EQ(board.AllDots().size(), 7u * 8 + 1);
  EXPECT_TRUE(board.CameraList.empty() && board.GiftList.empty());
  const std::pair<Cell, EnumTileType> bands[] = {{{0, 7}, Red},  {{6, 1}, Yellow},
                                                 {{7, 2}, Blue}, {{3, 3}, Purple},
                                                 {{6, 7}, Red},  {{5, 5}, Yellow}};
  for (const auto& [cell, color] : bands) {
    EXPECT_TRUE(At(cell).Is(color)) << cell.x << ", " << cell.y;
  }
}

TEST(LevelDataTest, NamesWhatIsWrongWithALevel) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({})", "no board"},
      {R"({"colorsToUse": ["Teal"]})", "Teal"},
      {R"({"colorsToUse": ["Camera"]})", "special tile"},
      {R"({"useBoardPool": true})", "colorsToUse is empty"},
      {R"({"colorsToUse": ["Red"], "gldTilemap": {"board": ["o"]}})", "no goals"},
      {R"({"colorsToUse": ["Red"], "gldTilemap": {"board": ["o"]}, "levelMoves": 2147483647,
           "levelGoals": [{"tile": "Red", "count": 1}]})",
       "too many moves"},
      {R"({"legacyLevelData": {"numberOfColors": 9}})", "numberOfColors"},
  };
  // Each record has to parse even with a bad entry, because the fault is reported by Problem() and
  // not by the parser. Only a part of the message is compared.
  for (const auto& [json, problem] : cases) {
    EXPECT_NE(Parse(json).Problem().find(problem), std::string::npos) << json;
  }
}

}  // namespace
}  // namespace mm::connect_dots
