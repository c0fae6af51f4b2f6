/*
 * Plays small drawn boards through the match booster, undo, shuffle and revive, and checks the
 * bar, the board and the tiles' features afterwards. `Draw` builds the board that a test's steps
 * share, `TakeAndLand` fills the bar through ordinary moves, and the booster then acts on that
 * state. Tile ids count from 0 along each drawn row, grid after grid, so the expected ids can be
 * read off the strings.
 */
#include <gtest/gtest.h>

#include <memory>

#include "games/matching/tile_match/rules/tile_board.h"
#include "tests/tile_match/drawn_level.h"

namespace mm::tile_match {
namespace {

constexpr int A = 0, B = 1, C = 2;

class BoostedBoard : public testing::Test {
 protected:
  // A second call in one test replaces the board, and ids start again at 0. It does not ask for
  // `Problem()`, so a board such as `abcabc`, with pairs in place of triples, can be drawn.
  void Draw(std::vector<TileGridData> grids, int slots = 7) {
    board = std::make_unique<TileBoard>(BuildBoard(DrawnPart(std::move(grids))), slots);
  }

  // Picks the first tile with that icon that can be taken, so covered and curtained ones are
  // passed over.
  int TakeAndLand(int icon) {
    for (const int id : board->OnBoard()) {
      if (board->Tile(id).tileIndex != icon || !board->CanTake(id)) continue;
      EXPECT_TRUE(board->Take(id));
      board->Land(id);
      return id;
    }
    // A function that returns a value cannot use the fatal ASSERT macros, so the test goes on with
    // id 0.
    ADD_FAILURE() << "no tile with icon " << icon << " can be taken";
    return 0;
  }

  std::vector<int> IconsOf(const std::vector<int>& ids) const {
    std::vector<int> icons;
    for (const int id : ids)
      icons.push_back(board->Tile(id).tileIndex);
    return icons;
  }

  std::unique_ptr<TileBoard> board;
};

TEST_F(BoostedBoard, TheMatchBoosterCompletesTheBiggestGroupOfTheBar) {
  Draw({DrawnGrid(0, {"aabaa.bb.c.cc"})});
  // With an empty bar, the icon of the last tile on the board.
  EXPECT_EQ(IconsOf(board->MissingTiles()), (std::vector<int>{C, C, C}));

  // In this row a is 0, 1, 3, 4; b is 2, 5, 6; c is 7, 8, 9. Taking a and b uses up 0 and 2, which
  // leaves 1 and 3 as the next two a's.
  TakeAndLand(A);
  TakeAndLand(B);
  // [A, B]: the first of the equal groups.
  EXPECT_EQ(board->MissingTiles(), (std::vector<int>{1, 3}));

  TakeAndLand(A);
  const std::vector<int> missing = board->MissingTiles();
  ASSERT_EQ(missing, std::vector<int>{3});
  // Nothing clears on the take, as the bar has room; the three a's clear when the last one lands.
  EXPECT_TRUE(board->TakeForMatch(missing[0]).empty());
  EXPECT_EQ(board->Land(missing[0]).size(), 3u);
}

TEST_F(BoostedBoard, TheMatchBoosterTakesOpenCurtainsFirstThenClosedOnes) {
  // Each tap toggles the curtain of the second a: after two it is closed again.
  Draw({DrawnGrid(0, {"abaa"}, {{"..#."}})});
  TakeAndLand(A);
  TakeAndLand(B);
  ASSERT_EQ(board->Tile(2).curtainState, kCurtainClosed);
  EXPECT_EQ(board->MissingTiles(), (std::vector<int>{3, 2}));

  // Tile 2 is closed, so this takes 3, and that tap opens the curtain again.
  TakeAndLand(A);
  ASSERT_EQ(board->Tile(2).curtainState, kCurtainOpen);
  EXPECT_EQ(board->MissingTiles(), (std::vector<int>{2}));
}

TEST_F(BoostedBoard, WithAFullBarTheMatchedTileClearsWithItsLike) {
  Draw({DrawnGrid(0, {"abcabc"})}, 3);
  TakeAndLand(A);
  TakeAndLand(B);
  TakeAndLand(C);
  const std::vector<int> missing = board->MissingTiles();
  // The full bar has no slot to land in, so the take itself clears the a's, two instead of three.
  EXPECT_EQ(IconsOf(board->TakeForMatch(missing[0])), (std::vector<int>{A, A}));
  EXPECT_EQ(IconsOf(board->Bar().tiles()), (std::vector<int>{B, C}));
}

TEST_F(BoostedBoard, UndoSendsTheNewestTileBackWithItsGlassAndCurtain) {
  Draw({DrawnGrid(0, {"a1b.c"}, {{"..#.."}})});
  TakeAndLand(C);  // Closes nothing: the curtain of the b toggles open.
  const int b = TakeAndLand(B);
  EXPECT_EQ(board->Tile(1).glassCount, 0);

  ASSERT_TRUE(board->Undo());
  EXPECT_TRUE(board->Tile(b).onBoard);
  EXPECT_EQ(board->Tile(b).curtainState, kCurtainOpen);
  EXPECT_EQ(board->Tile(1).glassCount, 1);
  EXPECT_EQ(IconsOf(board->Bar().tiles()), std::vector<int>{C});
  ASSERT_TRUE(board->Undo());
  EXPECT_FALSE(board->Undo());
  EXPECT_EQ(board->OnBoard().size(), 4u);
}

TEST_F(BoostedBoard, AnUndoneTileCoversAgainAndTheBlockedTestSeesIt) {
  TileGridData top = DrawnGrid(1, {"a"});
  // Half the 1.1 pitch, so the top tile lies across both tiles below.
  top.offsetX = 0.55f;
  Draw({DrawnGrid(0, {"1b"}), top});
  TakeAndLand(A);
  ASSERT_EQ(board->Blocked(), BlockedBy::Nothing);
  board->Undo();
  EXPECT_FALSE(board->CanTake(1));
  // The a on top can be taken again, so the board is not blocked although tile 1 is covered.
  EXPECT_EQ(board->Blocked(), BlockedBy::Nothing);
}

TEST_F(BoostedBoard, TheBlockedTestSeesTheCoversThatAShuffleOrAReviveLeaves) {
  // Glass over every plain tile: blocked. The shuffle trades tiles between the layers, and the
  // glass and the covers stay with the places, so it stays blocked.
  TileGridData glassOver = DrawnGrid(1, {"111"});
  glassOver.offsetX = 0.55f;
  Draw({DrawnGrid(0, {"bbb"}), glassOver});
  ASSERT_EQ(board->Blocked(), BlockedBy::Glass);
  matching::NoiseDraw draw(3, 0.05f, 41);
  board->Shuffle(draw);
  bool crossed = false;
  // Places on the lower layer have y 0 and those on the upper one are raised, so y above 0 tells
  // the layer.
  for (const int id : {0, 1, 2})
    crossed = crossed || board->Tile(id).position.y > 0;
  ASSERT_TRUE(crossed) << "a plain tile went up to a glass place";
  EXPECT_EQ(board->Blocked(), BlockedBy::Glass);

  // The revive takes the b off the a, which the player can take then.
  TileGridData bOver = DrawnGrid(1, {"b"});
  bOver.offsetX = 2.2f;
  Draw({DrawnGrid(0, {"1.a.b"}), bOver});
  // Takes tile 2, the uncovered b on the right; the revive then removes it with its one partner,
  // the b over the a.
  TakeAndLand(B);
  board->Revive(FailMode::OutOfSpace);
  EXPECT_TRUE(board->CanTake(1));
  EXPECT_EQ(board->Blocked(), BlockedBy::Nothing);
}

TEST_F(BoostedBoard, ShuffleMovesTilesWhileGlassCurtainsAndBombsKeepTheirPlaces) {
  Draw({DrawnGrid(0, {"abcabcabc2bc"}, {{"#....!......"}},
                  {{.tilePosition = {5, 0}, .bombAmount = 6}})});
  std::vector<matching::Vec3> places;
  std::vector<int> icons;
  for (int id = 0; id < board->TileCount(); ++id) {
    places.push_back(board->Tile(id).position);
    icons.push_back(board->Tile(id).tileIndex);
  }
  // Finds the tile that now stands where tile `place` began. Positions are compared exactly, so
  // the shuffle must pass them on unchanged.
  const auto atPlace = [&](int place) {
    for (int id = 0; id < board->TileCount(); ++id) {
      if (board->Tile(id).position == places[place]) return id;
    }
    return -1;
  };

  matching::NoiseDraw draw(3, 0.05f, 41);
  board->Shuffle(draw);
  int moved = 0;
  for (int place = 0; place < board->TileCount(); ++place) {
    const int id = atPlace(place);
    ASSERT_NE(id, -1);
    if (id != place) ++moved;
    const PlayTile& tile = board->Tile(id);
    EXPECT_EQ(tile.curtainState, place == 0 ? kCurtainClosed : kNoCurtain);
    EXPECT_EQ(tile.glassCount, place == 9 ? 2 : 0);
    EXPECT_EQ(tile.bombAmount, place == 5 ? 6 : kNoBomb);
    EXPECT_EQ(tile.startBombAmount, place == 5 ? 6 : kNoBomb);
  }
  EXPECT_GT(moved, 0);
  // The bomb's place now holds another tile, which took the bomb's start count with the place.
  EXPECT_NE(atPlace(5), 5);
}

TEST_F(BoostedBoard, ReviveClearsTheLastGroupsOfTheBarWithTheirPartnersOnTheBoard) {
  Draw({DrawnGrid(0, {"abcdefg", "abcdefg", "abcdefg"})});
  for (int icon = 0; icon < 7; ++icon)
    TakeAndLand(icon);
  const std::vector<int> removed = board->Revive(FailMode::OutOfSpace);
  // Bar tiles 4, 5 and 6 go with two partners each: 3 × 3 = 9, of which 6 come off the board.
  EXPECT_EQ(removed.size(), 9u);
  EXPECT_EQ(IconsOf(board->Bar().tiles()), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(board->OnBoard().size(), 21u - 7 - 6);

  // The bar will hold a, b, b: a draws two partners and b one, so of four a's just one is left.
  Draw({DrawnGrid(0, {"aaaabbb"})});
  TakeAndLand(A);
  TakeAndLand(B);
  TakeAndLand(B);
  board->Revive(FailMode::OutOfSpace);
  EXPECT_TRUE(board->Bar().tiles().empty());
  EXPECT_EQ(IconsOf(board->OnBoard()), std::vector<int>{A});
}

TEST_F(BoostedBoard, AReviveThatEmptiesTheBoardLeavesItReadyToWin) {
  // Three a's and three b's in all: the bar's a and b each pull in two partners, which leaves
  // nothing.
  Draw({DrawnGrid(0, {"aab"}), DrawnGrid(0, {"...bba"})});
  TakeAndLand(A);
  TakeAndLand(B);
  board->Revive(FailMode::OutOfSpace);
  EXPECT_TRUE(board->BoardEmpty());
  EXPECT_EQ(board->GoalCount(), 0);
}

TEST_F(BoostedBoard, ReviveLiftsCurtainsGlassOrRestartsBombs) {
  Draw({DrawnGrid(0, {"aaa2bb"}, {{"#....!"}}, {{.tilePosition = {5, 0}, .bombAmount = 3}})});
  board->Revive(FailMode::Curtain);
  EXPECT_EQ(board->Tile(0).curtainState, kNoCurtain);
  board->Revive(FailMode::Glass);
  EXPECT_EQ(board->Tile(3).glassCount, 0);
  // Takes tile 0, whose curtain the first revive lifted, and so counts the bomb down from 3 to 2.
  TakeAndLand(A);
  EXPECT_EQ(board->Tile(5).bombAmount, 2);
  board->Revive(FailMode::Bomb);
  EXPECT_EQ(board->Tile(5).bombAmount, 3);
}

}  // namespace
}  // namespace mm::tile_match
