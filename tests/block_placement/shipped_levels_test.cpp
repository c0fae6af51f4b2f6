#include <gtest/gtest.h>

#include <algorithm>

#include "games/block_placement/template/level_layout.h"
#include "games/block_placement/template/placement_choice.h"
#include "games/block_placement/template/shape_supply.h"
#include "platform/asset_store.h"
#include "platform/platform.h"

namespace mm::block_placement::Orvane {
namespace {

constexpr int kShippedLevels = 60;

BlockLevel Shipped(const AssetStore& assets, int number) {
  return FromJson<BlockLevel>(*assets.Read(kLevels.PathOf(number))).value();
}

TEST(ShippedBlockLevels, AreSound) {
  const AssetStore assets(FindAssetsDir(), FindAssetsDir() / "data");
  ASSERT_EQ(kLevels.Count(assets), kShippedLevels);
  for (int number = 1; number <= kShippedLevels; ++number) {
    EXPECT_EQ(Shipped(assets, number).Problem(), "") << number;
  }
}

// A player who looks one piece ahead wins each level after the tutorial with one of the first
// queues; the level maker asks more of the levels that it makes.
TEST(ShippedBlockLevels, CanBeWon) {
  const AssetStore assets(FindAssetsDir(), FindAssetsDir() / "data");
  for (int number = 2; number <= kShippedLevels; ++number) {
    const BlockLevel level = Shipped(assets, number);
    bool won = false;
    for (unsigned seed = 1; seed <= 10 && !won; ++seed)
      won = GreedyGameWins(level, number, seed);
    EXPECT_TRUE(won) << number;
  }
}

// Finds where the piece covers exactly the step's targets.
std::optional<Cell> OriginOnTargets(const Shape& shape, std::vector<Cell> targets) {
  std::ranges::sort(targets);
  for (int row = 0; row < BlockLevel::kSide; ++row) {
    for (int column = 0; column < BlockLevel::kSide; ++column) {
      std::vector<Cell> cells = shape.CellsAt({column, row});
      std::ranges::sort(cells);
      if (cells == targets) return Cell{column, row};
    }
  }
  return std::nullopt;
}

// Each tutorial step's targets take its piece as dealt, and dropping it there clears a row, then a
// column, then a box: 27 of the 36 cells of the goal.
TEST(ShippedBlockLevels, TutorialStepsTakeTheirPiecesAndClearEachKindOfLine) {
  const AssetStore assets(FindAssetsDir(), FindAssetsDir() / "data");
  const BlockLevel level = Shipped(assets, 1);
  ASSERT_TRUE(level.IsTutorial());
  BlockShapesController supply(1, true, std::mt19937(1), std::mt19937(1));
  GamePlay play(level.OpeningBoard(), level.OpeningGoals());
  std::vector<Shape> dealt;
  for (int slot = 0; slot < 3; ++slot)
    dealt.push_back(supply.GetBlockShape(play.board(), false).shape);

  constexpr int kCentre = 1, kLeft = 0, kRight = 2;
  const std::array<int, 3> slotOfStep{kCentre, kLeft, kRight};
  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE(step);
    if (step > 1) {
      for (const Cell cell : level.TutorialBlocks(step))
        play.PlaceBlockIIncognito(cell, false);
    }
    const Shape& piece = dealt[static_cast<size_t>(slotOfStep[static_cast<size_t>(step - 1)])];
    const std::optional<Cell> origin = OriginOnTargets(piece, level.TutorialTargets(step));
    ASSERT_TRUE(origin);
    const CompletedLines lines = play.TryPlacingShape(piece, *origin).lines;
    EXPECT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.rows.size(), step == 1 ? 1u : 0u);
    EXPECT_EQ(lines.columns.size(), step == 2 ? 1u : 0u);
    EXPECT_EQ(lines.grids.size(), step == 3 ? 1u : 0u);
  }
  EXPECT_EQ(play.goals().regular, BlockLevel::kTutorialGoal - 27);
  for (const Cell cell : level.TutorialBlocks(4))
    play.PlaceBlockIIncognito(cell, false);
  EXPECT_EQ(play.CheckAllShapesCanbePlaced(dealt, false), std::nullopt);
}

}  // namespace
}  // namespace mm::block_placement::Orvane
