/*
 * Draws small boards, changes a cell or two and compares the drawing, glass and links after a
 * check with what the rules call for. Cells are {column, row}, with row 0 at the top. A Clearing
 * works in place on the grid it was built with, so direct writes to that grid count in its next
 * check. DropAt does no falling of its own before the check, so the tests name the cell where a
 * block would land.
 */
#include "games/column_drop/rules/clearing.h"

#include "drawn_board.h"

namespace mm::column_drop {
namespace {

using Rows = std::vector<std::string>;

int TrailAmount(const std::vector<Phase>& phases) {
  int amount = 0;
  for (const Phase& phase : phases) {
    for (const Trail& trail : phase.trails) {
      amount = std::max(amount, trail.amount);
    }
  }
  return amount;
}

TEST(ColumnDropMatching, GroupsOfThreeClearAndBlocksFall) {
  Grid grid = DrawGrid({"...", "2..", "1.1"});
  Clearing clearing(grid);
  DropAt(grid, clearing, {1, 2}, 1);
  EXPECT_EQ(Drawing(grid), (Rows{"...", "...", "2.."}));
  EXPECT_TRUE(clearing.TakeMatched());
}

TEST(ColumnDropMatching, TwoAreLeftAlone) {
  Grid grid = DrawGrid({"...", "...", "1.."});
  Clearing clearing(grid);
  EXPECT_TRUE(DropAt(grid, clearing, {1, 2}, 1).empty());
  EXPECT_EQ(Drawing(grid), (Rows{"...", "...", "11."}));
}

TEST(ColumnDropMatching, AJokerBridgesTwoPairsIntoFive) {
  Grid grid = DrawGrid({".....", ".....", "11.11"});
  Clearing clearing(grid);
  // The joker carries colour 2 between two pairs of 1s, so the five cells clear together only if
  // its own colour is ignored.
  DropAt(grid, clearing, {2, 2}, 2, MODE::JOKER);
  EXPECT_EQ(Drawing(grid)[2], ".....");
  // This further check finds nothing to clear, and the combo of 5 from the drop must outlast it.
  EXPECT_EQ(TrailAmount(clearing.checkCombos(std::nullopt)), 0);
  EXPECT_EQ(clearing.all_matching_combo, 5);
}

TEST(ColumnDropMatching, GlassKeepsABlockOutButCracks) {
  Grid grid = DrawGrid({"...", "1..", "1.."}, {.glass = {"...", "2..", "..."}});
  Clearing clearing(grid);
  // The 1 under glass touches this pair but must not make it three. The next drop completes the
  // bottom row, which cracks the glass from 2 to 1 and lets the block fall to row 2.
  DropAt(grid, clearing, {1, 2}, 1);
  DropAt(grid, clearing, {2, 2}, 1);
  EXPECT_EQ(Drawing(grid), (Rows{"...", "...", "1.."}));
  EXPECT_EQ(grid.At({0, 2}).glassAmount, 1);
}

TEST(ColumnDropMatching, SingleObstaclesBreakAndLinkedOnesSplit) {
  Grid single = DrawGrid({"...", "X..", "1.1"});
  Clearing singleClearing(single);
  DropAt(single, singleClearing, {1, 2}, 1);
  EXPECT_EQ(Drawing(single), (Rows{"...", "...", "..."}));

  Grid linked = DrawGrid({"....", "XX..", "11.."}, {.links = {{{0, 1}, {1, 1}}}});
  Clearing clearing(linked);
  DropAt(linked, clearing, {2, 2}, 1);
  EXPECT_EQ(Drawing(linked), (Rows{"....", "....", "XX.."}));
  EXPECT_FALSE(linked.At({0, 2}).isLinked());
  // These 2s are written without a check and wait for the drop at {3, 1}. That group touches only
  // the obstacle in column 1, so the one in column 0 stays.
  linked.At({2, 2}).state = 2;
  linked.At({3, 2}).state = 2;
  DropAt(linked, clearing, {3, 1}, 2);
  EXPECT_EQ(Drawing(linked), (Rows{"....", "....", "X..."}));
}

TEST(ColumnDropSpecials, BigGroupsSendTrails) {
  Grid grid = DrawGrid({"....", "....", "111."});
  Clearing clearing(grid);
  EXPECT_EQ(TrailAmount(DropAt(grid, clearing, {3, 2}, 1)), 4);
}

// A target that the flight misses would still take only the ordinary hit.
TEST(ColumnDropSpecials, ALineClearerCracksGlassAndSplitsPiecesWithoutClearingThem) {
  Grid grid = DrawGrid({"......", "......", "2.3XX4"},
                       {.glass = {"......", "......", "..2..."}, .links = {{{3, 2}, {4, 2}}}});
  grid.At({0, 2}).mode = MODE::HORIZONTAL;
  Clearing clearing(grid);
  grid.At({0, 1}).state = 2;
  // Column 0 now holds three 2s, and the clearer at its foot fires along row 2: the 4 goes, the
  // glass drops from 2 to 1 and the linked pair comes apart.
  DropAt(grid, clearing, {0, 0}, 2);
  EXPECT_EQ(Drawing(grid)[2], "..3XX.");
  EXPECT_EQ(grid.At({2, 2}).glassAmount, 1);
  EXPECT_FALSE(grid.At({3, 2}).isLinked());
}

TEST(ColumnDropSpecials, TouchingSpecialsFireTogetherOutsideAGroup) {
  Grid grid = DrawGrid({"....", "....", "12.3"});
  grid.At({0, 2}).mode = MODE::VERTICAL;
  grid.At({1, 2}).mode = MODE::BOMB;
  Clearing clearing(grid);
  clearing.checkCombos(std::nullopt);
  EXPECT_EQ(Drawing(grid)[2], "...3");
}

TEST(ColumnDropSpecials, ABombClearsAroundItAndOnlyMarksGlass) {
  Grid grid = DrawGrid({"...", "4..", "135"}, {.glass = {"...", "1..", "..."}});
  grid.At({1, 2}).mode = MODE::BOMB;
  grid.At({2, 2}).mode = MODE::VERTICAL;
  Clearing(grid).checkCombos(std::nullopt);
  EXPECT_EQ(Drawing(grid), (Rows{"...", "...", "4.."}));
  EXPECT_EQ(grid.At({0, 2}).glassAmount, 0);
}

TEST(ColumnDropGlassSetUp, LayersAreHeldToZeroToThree) {
  levelDataParams under{.tileData = GLDTool{.tileState = 1, .glassCount = -1}};
  levelDataParams over{.tileData = GLDTool{.tileState = 1, .glassCount = 5}};
  levelDataParams plain{.tileData = GLDTool{.tileState = 1}};
  levelDataParams free{.tileData = GLDTool{}};
  // Each inner list is a column, top cell first, so the four blocks lie side by side in row 1.
  Grid grid({{free, under}, {free, plain}, {free, plain}, {free, over}});
  EXPECT_EQ(grid.At({0, 1}).glassAmount, 0);
  EXPECT_EQ(grid.At({3, 1}).glassAmount, 3);
  // Once held to 0, the block joins its group.
  Clearing(grid).checkCombos(std::nullopt);
  EXPECT_TRUE(grid.At({0, 1}).IsEmpty());
}

}  // namespace
}  // namespace mm::column_drop
