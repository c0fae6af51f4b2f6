/*
 * Loads the real level files and checks that the game can use them: their number, their own
 * soundness check, and that the first level and the tutorial levels show what they teach. Boards
 * are built and played through the rules themselves, so a change to a level file or to the rules
 * can fail here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games/common/level_list.h"
#include "games/matching/tile_match/levels/level_choice.h"
#include "games/matching/tile_match/rules/tile_board.h"
#include "platform/asset_store.h"
#include "platform/platform.h"

namespace mm::tile_match {
namespace {

constexpr LevelList kLevels{"data/levels/tile_match"};
constexpr int kSlots = 7;

class ShippedTileLevels : public testing::Test {
 protected:
  TileLevel Level(int index) const {
    // The files are numbered from one, so index 0 reads level 1.
    return FromJson<TileLevel>(*assets.Read(kLevels.PathOf(index + 1))).value();
  }

  AssetStore assets{FindAssetsDir(), FindAssetsDir() / "data"};
};

TEST_F(ShippedTileLevels, AreSoundAndCycleWithoutTheirTutorials) {
  ASSERT_EQ(kLevels.Count(assets), kShippedLevels);
  EXPECT_EQ(LevelChoiceProblem(kShippedLevels, kTutorialLevels), "");
  for (int index = 0; index < kShippedLevels; ++index) {
    EXPECT_EQ(Level(index).Problem(), "") << "level " << index + 1;
  }
}

TEST_F(ShippedTileLevels, TheFirstTeachesThreeIconsInOrderOverTwoParts) {
  const TileLevel first = Level(0);
  ASSERT_EQ(first.parts.size(), 2u);
  TileBoard board(BuildBoard(first.parts[0]), kSlots);
  // Each icon has to offer three tiles that can be taken in turn; the third to land completes the
  // match before the next icon starts.
  for (const int icon : {10, 17, 8}) {
    for (int taken = 0; taken < 3; ++taken) {
      const std::vector<int> onBoard = board.OnBoard();
      const auto tile = std::ranges::find_if(
          onBoard, [&](int id) { return board.Tile(id).tileIndex == icon && board.CanTake(id); });
      ASSERT_NE(tile, onBoard.end()) << "icon " << icon;
      board.Take(*tile);
      board.Land(*tile);
    }
  }
  EXPECT_TRUE(board.BoardEmpty());
}

TEST_F(ShippedTileLevels, TutorialLevelsShowTheirFeatureUncoveredAtTheStart) {
  const auto showsUncovered = [&](int index, auto feature) {
    const TileLevel level = Level(index);
    // A tutorial level of several parts does not pass, as only a single board is looked at.
    if (level.parts.size() != 1) return false;
    TileBoard board(BuildBoard(level.parts[0]), kSlots);
    for (const int id : board.OnBoard()) {
      // The tile is asked to be active, not takeable, because glass keeps a tile from being taken
      // even when nothing lies on it.
      if (board.IsActive(id) && feature(board.Tile(id))) return true;
    }
    return false;
  };
  EXPECT_TRUE(
      showsUncovered(kTutorialLevels[0], [](const PlayTile& t) { return t.glassCount > 0; }));
  EXPECT_TRUE(showsUncovered(kTutorialLevels[1], [](const PlayTile& t) { return t.isMystery; }));
}

}  // namespace
}  // namespace mm::tile_match
