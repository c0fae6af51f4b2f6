/*
 * Checks how a blocked board is turned into a kind of loss, and whether a loss found earlier still
 * holds when it is looked at again. Each test draws a small board as text, plays it into the state
 * it needs and compares the answers as the board changes. The random choice between two losses is
 * checked by counting.
 */
#include "games/matching/tile_match/rules/fail_checks.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/tile_match/drawn_level.h"

namespace mm::tile_match {
namespace {

std::unique_ptr<TileBoard> Drawn(std::vector<TileGridData> grids, int slots = 7) {
  return std::make_unique<TileBoard>(BuildBoard(DrawnPart(std::move(grids))), slots);
}

TEST(FailChecks, ABoardBlockedByBothLosesByGlassFourTimesInTen) {
  const auto board = Drawn({DrawnGrid(0, {"1.a"}, {{"..#"}})});
  Random rng(5);
  int glass = 0;
  constexpr int kRuns = 2000;
  // With glass and a curtain both in the way, 2000 draws should give about 800 glass losses; 100
  // either way is allowed.
  for (int i = 0; i < kRuns; ++i)
    glass += BlockedFailMode(*board, rng) == FailMode::Glass;
  EXPECT_NEAR(glass, kRuns * 0.4, kRuns * 0.05);

  EXPECT_EQ(BlockedFailMode(*Drawn({DrawnGrid(0, {"1.1"})}), rng), FailMode::Glass);
  EXPECT_EQ(BlockedFailMode(*Drawn({DrawnGrid(0, {"a.b"})}), rng), std::nullopt);
}

TEST(FailChecks, TheBlockedLossIsLookedAtAgainWhenItsTimerFires) {
  // The bs stand apart from the glass, so taking them breaks none of it.
  const auto board = Drawn({DrawnGrid(0, {"1.1..bbb"})}, 3);
  EXPECT_FALSE(FailStands(*board, FailMode::Glass));

  // The match booster takes the last free tiles: the glass tiles alone are left.
  for (const int id : board->MissingTiles())
    board->TakeForMatch(id);
  EXPECT_TRUE(FailStands(*board, FailMode::Glass));
  board->Revive(FailMode::Glass);
  EXPECT_FALSE(FailStands(*board, FailMode::Glass));

  // A booster that empties the board in the meantime wins instead.
  const auto emptied = Drawn({DrawnGrid(0, {"aaa"})});
  for (const int id : emptied->MissingTiles())
    emptied->TakeForMatch(id);
  EXPECT_TRUE(emptied->BoardEmpty());
  EXPECT_FALSE(FailStands(*emptied, FailMode::Curtain));
}

TEST(FailChecks, AFullBarLosesOnlyIfNoSlotHasBeenFreed) {
  const auto board = Drawn({DrawnGrid(0, {"abcc"})}, 3);
  // Three different icons fill the three slots without a match.
  for (const int id : {0, 1, 2}) {
    board->Take(id);
    board->Land(id);
  }
  EXPECT_TRUE(FailStands(*board, FailMode::OutOfSpace));
  board->Undo();
  EXPECT_FALSE(FailStands(*board, FailMode::OutOfSpace));
}

}  // namespace
}  // namespace mm::tile_match
