/*
 * Checks the rules of play on a board: how taken tiles line up in the bar and clear, how covering
 * tiles, glass and curtains hold tiles back, and how bombs count down. A tile is first taken,
 * which puts it in the bar, and then landed, which may clear three of a kind; a press can come
 * before the take. Ids count grid by grid in the order given, from the bottom row up and from left
 * to right, so the last string of a drawing is the row at y = 0.
 */
#include "games/matching/tile_match/rules/tile_board.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/tile_match/drawn_level.h"

namespace mm::tile_match {
namespace {

constexpr int kSlots = 7;
constexpr int A = 0, B = 1, C = 2, D = 3;

class DrawnBoard : public testing::Test {
 protected:
  // Replaces the whole board, so ids start from 0 again and one test can draw several boards in
  // turn.
  void Draw(std::vector<TileGridData> grids) {
    board = std::make_unique<TileBoard>(BuildBoard(DrawnPart(std::move(grids))), kSlots);
  }

  // The first tile on the board with the icon that can be taken.
  int Takeable(int icon) const {
    for (const int id : board->OnBoard()) {
      if (board->Tile(id).tileIndex == icon && board->CanTake(id)) return id;
    }
    // The failure does not stop the test; the 0 returned after it only gives the caller an id to
    // go on with.
    ADD_FAILURE() << "no tile with icon " << icon << " can be taken";
    return 0;
  }

  int TakeAndLand(int icon) {
    const int id = Takeable(icon);
    EXPECT_TRUE(board->Take(id));
    board->Land(id);
    return id;
  }

  std::vector<int> BarIcons() const {
    std::vector<int> icons;
    for (const int id : board->Bar().tiles())
      icons.push_back(board->Tile(id).tileIndex);
    return icons;
  }

  // Null until the test calls Draw.
  std::unique_ptr<TileBoard> board;
};

TEST_F(DrawnBoard, TilesJoinTheirLikeAndThreeClearWhenTheLastLands) {
  Draw({DrawnGrid(0, {"abbbcaa", "ddd...."})});
  TakeAndLand(A);
  TakeAndLand(B);
  TakeAndLand(B);
  TakeAndLand(C);
  EXPECT_EQ(BarIcons(), (std::vector<int>{A, B, B, C}));

  const int lastB = Takeable(B);
  ASSERT_TRUE(board->Take(lastB));
  // The new b goes behind the other two and pushes the c on. All three stay in the bar until the
  // last one lands, and only then clear.
  EXPECT_EQ(BarIcons(), (std::vector<int>{A, B, B, B, C}));
  EXPECT_TRUE(board->Bar().IsLocked(lastB));
  EXPECT_EQ(board->Land(lastB).size(), 3u);
  EXPECT_EQ(BarIcons(), (std::vector<int>{A, C}));

  TakeAndLand(A);
  TakeAndLand(D);
  EXPECT_EQ(BarIcons(), (std::vector<int>{A, A, C, D}));
  EXPECT_EQ(board->GoalCount(), 4 + 3);
}

TEST_F(DrawnBoard, AFullBarTakesNoMore) {
  Draw({DrawnGrid(0, {"abcdabcd"})});
  // Two each of a, b and c and a single d make seven tiles with no three alike, so nothing clears
  // and the bar stays full.
  for (const int icon : {A, B, C, D, A, B, C})
    TakeAndLand(icon);
  EXPECT_FALSE(board->Bar().IsSlotAvailable());
  EXPECT_FALSE(board->Take(Takeable(D)));
  EXPECT_TRUE(board->Tile(Takeable(D)).onBoard);
}

TEST_F(DrawnBoard, CoveredTilesWaitUntilTheTileOnThemIsTaken) {
  TileGridData top = DrawnGrid(1, {"a"});
  // Shifted by 0.55, the a lies across both bs, so taking it changes both of them.
  top.offsetX = 0.55f;
  Draw({DrawnGrid(0, {"bb"}), top});
  EXPECT_FALSE(board->CanTake(0));
  const std::vector<int> changed = *board->Take(Takeable(A));
  EXPECT_EQ(changed, (std::vector<int>{0, 1}));
  EXPECT_TRUE(board->CanTake(0));
}

TEST_F(DrawnBoard, ABoardWhoseUncoveredTilesAreAllBehindGlassIsBlocked) {
  // The plain tiles lie under the glass one: the player can take none of them.
  TileGridData top = DrawnGrid(1, {"1"});
  top.offsetX = 0.55f;
  Draw({DrawnGrid(0, {"bb...c"}), top});
  EXPECT_EQ(board->Blocked(), BlockedBy::Nothing);
  // The c stands far from the glass, so taking it breaks none and leaves no tile to take.
  TakeAndLand(C);
  EXPECT_EQ(board->Blocked(), BlockedBy::Glass);
}

TEST_F(DrawnBoard, BlockedNamesGlassCurtainsOrBoth) {
  // The a beside the glass and the last two tiles are free, so glass and a curtain elsewhere do
  // not block the board.
  Draw({DrawnGrid(0, {"1aa.ab"}, {{"..#..."}})});
  EXPECT_EQ(board->Blocked(), BlockedBy::Nothing);
  Draw({DrawnGrid(0, {"1.a"}, {{"..#"}})});
  EXPECT_EQ(board->Blocked(), BlockedBy::GlassOrCurtain);
  Draw({DrawnGrid(0, {"1.1"})});
  EXPECT_EQ(board->Blocked(), BlockedBy::Glass);
  Draw({DrawnGrid(0, {"a.a"}, {{"#.#"}})});
  EXPECT_EQ(board->Blocked(), BlockedBy::Curtain);
}

TEST_F(DrawnBoard, TapsToggleTheCurtainsOfUncoveredTilesOnly) {
  TileGridData top = DrawnGrid(1, {"c"}, {{"#"}});
  top.offsetX = 0.55f;
  top.offsetY = 2;
  // The curtain under the c is covered; the other is not.
  Draw({DrawnGrid(0, {"bb", "..", "a."}, {{"#.", "..", ".."}}), top, DrawnGrid(0, {"....a"})});
  // Id 0 is the a of the bottom row, 1 and 2 are the bs, 3 is the c on top and 4 the a of the last
  // grid.
  const int uncovered = 3;
  const int coveredCurtain = 1;
  ASSERT_EQ(board->Tile(uncovered).curtainState, kCurtainClosed);
  TakeAndLand(A);
  EXPECT_EQ(board->Tile(uncovered).curtainState, kCurtainOpen);
  EXPECT_EQ(board->Tile(coveredCurtain).curtainState, kCurtainClosed);
}

TEST_F(DrawnBoard, BombsTickWhenUncoveredAndGoOnTickingInTheBar) {
  TileGridData top = DrawnGrid(1, {"d"});
  top.offsetX = 0.55f;
  Draw({DrawnGrid(
            0, {"bb...c"}, {{"!....!"}},
            {{.tilePosition = {0, 0}, .bombAmount = 5}, {.tilePosition = {5, 0}, .bombAmount = 3}}),
        top, DrawnGrid(0, {"...aa"})});
  const int covered = 0, open = 2;
  // The d covers the first bomb, which stays at 5, while the open one goes from 3 to 2.
  TakeAndLand(A);
  EXPECT_EQ(board->Tile(covered).bombAmount, 5);
  EXPECT_EQ(board->Tile(open).bombAmount, 2);

  // The bomb tile itself goes to the bar and keeps counting once it has landed.
  ASSERT_TRUE(board->Take(open));
  // Taking the bomb tile counts as a tick for its own bomb too, before it lands.
  EXPECT_EQ(board->Tile(open).bombAmount, 1);
  board->Land(open);
  TakeAndLand(A);
  EXPECT_EQ(board->Tile(open).bombAmount, 0);
  EXPECT_EQ(board->SpentBombs(), std::vector<int>{open});
}

TEST_F(DrawnBoard, ATakenTileBreaksOneLayerOfGlassOnItsOwnLayerAround) {
  // This tile sits almost over the 2 below the a but on another layer, so its two layers of glass
  // must stay whole.
  TileGridData above = DrawnGrid(1, {"2"});
  above.offsetX = 1.1f;
  above.offsetY = 0.99f;
  Draw({DrawnGrid(0, {"...", "1a2", ".2.", "..."}), above});
  const int taken = Takeable(A);
  board->Take(taken);
  std::vector<int> broken = board->Tile(taken).brokeGlassOf;
  std::ranges::sort(broken);
  EXPECT_EQ(broken.size(), 3u);
  int glassLeft = 0;
  for (int id = 0; id < board->TileCount(); ++id)
    glassLeft += board->Tile(id).glassCount;
  // 1 + 2 + 2 on the layer less three, and the two above untouched.
  EXPECT_EQ(glassLeft, 2 + 2);
}

}  // namespace
}  // namespace mm::tile_match

namespace mm::tile_match {
namespace {

TEST_F(DrawnBoard, ATapRefusedForAFullBarGivesTheTileItsStateBack) {
  Draw({DrawnGrid(0, {"abcdefgaaa"}, {{".........#"}})});
  for (const int icon : {0, 1, 2, 3, 4, 5, 6})
    TakeAndLand(icon);
  // The last a's curtain has toggled seven times: it is open now, and the tap lifts it.
  const int last = 9;
  ASSERT_EQ(board->Tile(last).curtainState, kCurtainOpen);
  // The press lifts the open curtain before the bar is asked for a slot, so the refusal has to
  // bring back the curtain as well as the selection.
  ASSERT_TRUE(board->Press(last));
  EXPECT_EQ(board->Tile(last).curtainState, kNoCurtain);
  EXPECT_FALSE(board->Take(last));
  board->Refuse(last);

  const PlayTile& tile = board->Tile(last);
  EXPECT_FALSE(tile.selected);
  EXPECT_FALSE(tile.coverBlind);
  EXPECT_EQ(tile.curtainState, kCurtainOpen);
  EXPECT_TRUE(board->CanTake(last));
}

TEST_F(DrawnBoard, APressedTileTakenLaterRemembersItsCurtainForTheUndo) {
  Draw({DrawnGrid(0, {"ba"}, {{".#"}})});
  TakeAndLand(B);  // The a's curtain opens.
  ASSERT_TRUE(board->Press(1));
  ASSERT_TRUE(board->Take(1));
  // The press had already lifted the curtain when the tile was taken, so the undo has to go back
  // to the state before the press, not the one at the take.
  board->Undo();
  EXPECT_EQ(board->Tile(1).curtainState, kCurtainOpen);
}

}  // namespace
}  // namespace mm::tile_match
