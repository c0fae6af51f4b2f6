#include <algorithm>
#include <ranges>

#include "games/block_placement/template/shape_supply.h"
#include "tests/block_placement/drawn_board.h"

namespace mm::block_placement::Orvane {
namespace {

using ShapeSupply = DrawnBoard;

TEST_F(ShapeSupply, OpeningLevelsDealTheirOwnPiecesFirst) {
  const Board board;
  const std::vector<std::pair<int, std::vector<int>>> cases{
      {2, {7, 2, 1}}, {3, {3, 5, 0}}, {4, {8, 0, 2}}};
  for (const auto& [level, opening] : cases) {
    BlockShapesController supply(level, false, std::mt19937(level), std::mt19937(7));
    std::vector<int> dealt;
    for (int slot = 0; slot < 3; ++slot)
      dealt.push_back(supply.GetBlockShape(board, false).shapeIndex);
    EXPECT_EQ(dealt, opening) << level;
  }
}

TEST_F(ShapeSupply, TutorialDealsInPoolOrderAQuarterTurnRound) {
  BlockShapesController supply(1, true, std::mt19937(1), std::mt19937(7));
  const OfferedShape bar = supply.GetBlockShape(Board(), false);
  EXPECT_EQ(bar.shapeIndex, 0);
  EXPECT_EQ(bar.rotation, 1);
  EXPECT_EQ(bar.shape, Shape({{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_EQ(supply.GetBlockShape(Board(), false).shape, Shape({{0, 0}, {1, 0}}));
  // A quarter turn against the clock takes the corner's open side from the top right to the top
  // left.
  EXPECT_EQ(supply.GetBlockShape(Board(), false).shape, Shape({{1, 0}, {0, 1}, {1, 1}}));
}

// On a board with one free cell the first three pieces of a new queue are fall-backs, which stay
// in the pool.
TEST_F(ShapeSupply, PiecesThatFitNowhereGiveWayToFallBacks) {
  std::vector<std::string> rows(9, "#########");
  rows[4] = "####.####";
  const Board board = Draw(rows);
  for (unsigned seed = 1; seed <= 20; ++seed) {
    BlockShapesController supply(7, false, std::mt19937(7), std::mt19937(seed));
    supply.PrepareUpcomingShapes(board, false);
    // Only the single cell fits; the domino and the small corner come in untested.
    for (int place = 0; place < 3; ++place) {
      const int shape = supply.queue()[static_cast<size_t>(place)].shapeIndex;
      EXPECT_TRUE(shape >= kFirstFallBack && shape < kFirstFallBack + kFallBackCount) << shape;
    }
    EXPECT_TRUE(std::ranges::equal(supply.pool() | std::views::take(3),
                                   supply.queue() | std::views::take(3)));
  }
}

// An advanced row joins the pool as often as its spawn probability, once the mode allows
// advanced shapes; one of probability 0 never does, and a mode without standard shapes has none.
TEST_F(ShapeSupply, AdvancedRowsJoinThePoolByTheirProbability) {
  const std::vector<BlockShapeInfo> rows{
      {.name = "Plus", .blockShape = {".#.", "###", ".#."}, .spawnProbability = 3},
      {.name = "Never", .blockShape = {"#"}, .spawnProbability = 0}};
  const auto advancedIn = [](const BlockShapesController& supply) {
    return std::ranges::count_if(supply.pool(), &ShapeTemplate::isAdvanceShape);
  };
  const auto supplyOf = [&](GameModeSettings mode) {
    return BlockShapesController(7, false, std::mt19937(7), std::mt19937(7), mode, rows);
  };
  GameModeSettings mode;
  EXPECT_EQ(advancedIn(supplyOf(mode)), 0);
  mode.advancedShapeAllowed = true;
  EXPECT_EQ(advancedIn(supplyOf(mode)), 3);
  EXPECT_EQ(supplyOf(mode).pool().size(), StandardShapes().size() + 3);
  mode.standardShapeAllowed = false;
  BlockShapesController advancedOnly = supplyOf(mode);
  EXPECT_EQ(advancedOnly.pool().size(), 3u);
  const OfferedShape plus = advancedOnly.GetBlockShape(Board(), false);
  EXPECT_TRUE(plus.isAdvanceShape);
  EXPECT_EQ(plus.name, "Plus");
  EXPECT_EQ(plus.shape.Tiles().size(), 5u);
}

TEST_F(ShapeSupply, ACounterBombIsDueEveryNthPlacement) {
  BlockShapesController supply(7, false, std::mt19937(7), std::mt19937(7));
  std::vector<int> due;
  for (int placed = 1; placed <= 9; ++placed) {
    if (supply.CountPlacement(true, 3)) due.push_back(placed);
  }
  EXPECT_EQ(due, (std::vector<int>{3, 6, 9}));
  EXPECT_FALSE(supply.CountPlacement(false, 1));
  EXPECT_FALSE(supply.CountPlacement(true, 0));
}

}  // namespace
}  // namespace mm::block_placement::Orvane
