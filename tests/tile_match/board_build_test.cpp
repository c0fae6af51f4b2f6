/*
 * Pins which drawn levels are refused and with which message, and how a drawn part turns into
 * tiles with positions, features, layers, outermost tiles and sort orders. The grids are drawn as
 * text, top row first, while the built tiles are numbered from the bottom row up.
 */
#include "games/matching/tile_match/rules/board_build.h"

#include <gtest/gtest.h>

#include "tests/tile_match/drawn_level.h"

namespace mm::tile_match {
namespace {

TEST(LevelData, RefusesLevelsThatCannotBeBuiltOrPlayedOut) {
  const TilePart sound = DrawnPart({DrawnGrid(0, {"aaa"})});
  // Two tiles would break the multiple of three, so a level that passes with this grid proves that
  // its name takes it out of the count.
  TileGridData ignored = DrawnGrid(0, {"aa"});
  ignored.name = "draft [IGNORE] layer";
  TileGridData offIcon = DrawnGrid(0, {"aaa"});
  // One past the last icon, as they count from 0.
  offIcon.layout.tiles['a'].tileIndex = kIconCount;

  const std::pair<TileLevel, std::string> cases[] = {
      {{.parts = {sound}}, ""},
      {{.parts = {sound, DrawnPart({ignored, DrawnGrid(0, {"bbb"})})}}, ""},
      {{}, "it has 0 parts where 1 or 2 are expected"},
      {{.parts = {sound, sound, sound}}, "it has 3 parts where 1 or 2 are expected"},
      {{.parts = {DrawnPart({ignored})}}, "part 1: it has no grid"},
      {{.parts = {DrawnPart({DrawnGrid(0, {"aab"})})}},
       "part 1: icon 0 has 2 tiles, which is not a multiple of 3"},
      {{.parts = {DrawnPart({DrawnGrid(0, {"aa"}), DrawnGrid(2, {"a"})})}},
       "part 1: grid 1 lies on layer 2 but only 1 layers lie below it"},
      {{.parts = {DrawnPart({offIcon})}},
       "part 1: grid 0: tile 'a': icon 20 is not one of the 20 icons"},
      {{.parts = {DrawnPart({DrawnGrid(0, {"aaa"}, {{"!.."}})})}},
       "part 1: grid 0: the bomb at (0, 0) has no count"},
  };
  for (const auto& [level, problem] : cases)
    EXPECT_EQ(level.Problem(), problem);
  // Here b also has just two tiles, so only a refusal is pinned, not its reason.
  EXPECT_NE(TileLevel{.parts = {DrawnPart({DrawnGrid(0, {"aaa", "bb"})})}}.Problem(), "");
}

TEST(BoardBuild, PlacesTilesAtThePitchWithTheirFeatures) {
  // The bottom row `4ab` gives tiles 0 to 2, the top row `A3b` 3 to 5, and the second grid 6 and
  // 7. The `!` marks the bomb, which finds its count of 7 by the position (0, 0).
  const BuiltBoard board = BuildBoard(DrawnPart({
      DrawnGrid(0, {"A3b", "4ab"}, {{"#..", "!.."}}, {{.tilePosition = {0, 0}, .bombAmount = 7}}),
      DrawnGrid(1, {"1b"}),
  }));
  ASSERT_EQ(board.tiles.size(), 8u);
  // The lowest row first, each from the left; then the next grid.
  const BuiltTile& glassFour = board.tiles[0];
  EXPECT_EQ(glassFour.glassCount, 2);
  EXPECT_EQ(glassFour.bombAmount, 7);
  EXPECT_EQ(glassFour.curtainState, kNoCurtain);
  EXPECT_EQ(board.tiles[2].tileIndex, 1);
  EXPECT_EQ(board.tiles[2].position, matching::Vec3(2.2f, 0, 0));

  const BuiltTile& mystery = board.tiles[3];
  EXPECT_TRUE(mystery.isMystery);
  EXPECT_EQ(mystery.curtainState, kCurtainClosed);
  EXPECT_EQ(mystery.bombAmount, kNoBomb);
  EXPECT_FLOAT_EQ(mystery.position.z, 0.99f);
  EXPECT_EQ(board.tiles[4].glassCount, 2);
  EXPECT_EQ(board.tiles[6].glassCount, 1);
  EXPECT_FLOAT_EQ(board.tiles[6].position.y, 0.2f);

  EXPECT_EQ(board.layers, (std::vector<std::vector<int>>{{0, 1, 2, 3, 4, 5}, {6, 7}}));
  // These are tile numbers. Among tiles equally far out the first wins: 3, 4 and 5 share the top
  // row.
  EXPECT_EQ(board.leftMost, 0);
  EXPECT_EQ(board.rightMost, 2);
  EXPECT_EQ(board.topMost, 3);
  EXPECT_EQ(board.bottomMost, 0);
}

TEST(BoardBuild, DrawsUpperLayersAndFrontRowsLaterInStepsOfThree) {
  // Tiles 2, 3, 0, 1, 4 are drawn in that order, so their ranks 0 to 4 times 3 give the list
  // below.
  const BuiltBoard board = BuildBoard(DrawnPart({DrawnGrid(0, {"ab", "ab"}), DrawnGrid(1, {"a"})}));
  std::vector<int> orders;
  for (const BuiltTile& tile : board.tiles)
    orders.push_back(tile.sortOrder);
  // The front row keeps its order of making; the back row lies under it; the top last.
  EXPECT_EQ(orders, (std::vector<int>{6, 9, 0, 3, 12}));
}

}  // namespace
}  // namespace mm::tile_match
