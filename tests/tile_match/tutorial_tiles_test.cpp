/*
 * Checks which tiles the overlay of a tutorial level lifts or points at, given what lies uncovered
 * on the board. Here index 4 teaches glass and index 7 mystery tiles.
 */
#include "games/matching/tile_match/rules/tutorial_tiles.h"

#include <gtest/gtest.h>

#include "tests/tile_match/drawn_level.h"

namespace mm::tile_match {
namespace {

constexpr TutorialLevels kTutorials = {4, 7};

TEST(TutorialOverlay, LiftsTheUncoveredFeatureTilesOfItsLevelOnly) {
  TileGridData top = DrawnGrid(1, {"B"});
  top.offsetX = 0.55f;
  // Ids 0 to 3 run along the row, and 4 is the B on top, which covers 0 and 1.
  const TileBoard board(BuildBoard(DrawnPart({DrawnGrid(0, {"1B.1A"}), top})), 7);

  const auto glass = TutorialOverlayFor(4, board, kTutorials);
  ASSERT_TRUE(glass);
  EXPECT_EQ(glass->text, "Remove tiles next to Glass to break it!");
  EXPECT_EQ(glass->lifted, std::vector<int>{2});  // The other glass tile lies under the B.

  const auto mystery = TutorialOverlayFor(7, board, kTutorials);
  ASSERT_TRUE(mystery);
  EXPECT_EQ(mystery->text, "Tap Mystery tile<br>to reveal it!");
  // Tiles 3 and 4 are both uncovered mystery tiles; the overlay points at the lower id.
  EXPECT_EQ(mystery->anchor, 3);
  EXPECT_FALSE(TutorialOverlayFor(5, board, kTutorials));
}

TEST(TutorialOverlay, ALevelWithoutAnUncoveredMysteryTileShowsNoOverlay) {
  TileGridData top = DrawnGrid(1, {"a"});
  top.offsetX = 0.55f;
  const TileBoard board(BuildBoard(DrawnPart({DrawnGrid(0, {"Aa"}), top})), 7);
  EXPECT_FALSE(TutorialOverlayFor(7, board, kTutorials));
  // The glass overlay appears even though this board has no glass.
  EXPECT_TRUE(TutorialOverlayFor(4, board, kTutorials));
}

}  // namespace
}  // namespace mm::tile_match
