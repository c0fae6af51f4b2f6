/*
 * Draws small boards as text and runs single rules on them: falling and refilling, the choice of
 * colours, the search for plays, shuffling, hints and the outline of the board. The fixture's
 * board, palette and random source are shared by the steps of a test, and each Draw sets up the
 * next position. Unlike in the column-drop tests, row 0 is the bottom one, so the last string
 * drawn is row 0.
 */
#include <algorithm>

#include "games/common/board_piece.h"
#include "games/connect_dots/rules/hint_search.h"
#include "games/connect_dots/rules/hits/tile_sensor.h"
#include "games/connect_dots/rules/shuffle.h"
#include "tests/connect_dots/drawn_board.h"

namespace mm::connect_dots {
namespace {

using BoardRulesTest = DrawnBoard;

TEST_F(BoardRulesTest, DotsFallPastHolesAndFixturesAndComeBackAsNew) {
  Draw({"B", "#", ".", "Y", "R"});
  Dot& collected = At({0, 0});
  // Leaves marks of a rocket and a multicolour dot on the collected dot, so that the last check
  // fails if reuse does not wipe them.
  collected.rocketDirection = collected.waitingIndex = RocketDirection::Cross;
  collected.isMulticolor = true;
  board.Empty({0, 0});

  Refill refill{.reUseBlocks = {&collected}};
  // Three dots move: Y from row 1 to 0, B from row 4 past the fixture and the gap to row 1, and
  // the reused dot into row 4.
  EXPECT_EQ(FallingTiles(board, refill, palette, rng).size(), 3u);
  EXPECT_TRUE(At({0, 0}).Is(Yellow));
  EXPECT_TRUE(At({0, 1}).Is(Blue));
  EXPECT_TRUE(At({0, 3}).Is(Camera));
  EXPECT_EQ(board.DotAt({0, 4}), &collected);
  EXPECT_FALSE(collected.isRocket() || collected.waitingIndex || collected.isMulticolor);
}

TEST_F(BoardRulesTest, AnOpenedGiftBoxLeavesAnOrdinaryCell) {
  Draw({"*", "$"});
  EXPECT_TRUE(TileSensor::LastRowPinata(board).empty());

  board.RemoveGiftBox(At({0, 0}));
  EXPECT_EQ(board.FixtureAt({0, 0}), nullptr);
  Refill refill;
  FallingTiles(board, refill, palette, rng);
  EXPECT_EQ(TileSensor::LastRowPinata(board), (Cells{{0, 0}}));
  EXPECT_TRUE(IsPlainColor(At({0, 1}).match_index));
}

TEST_F(BoardRulesTest, PinatasAreDrawnByWeightUntilTheirGoalIsMet) {
  palette = {{Red, Blue, Yellow, Green}, {Red, Blue, Pinata, Yellow, Green}, 10};
  // With one pinata still to collect, the weights must stay; only a remainder of 0 brings back the
  // plain colours.
  palette.RetireFinishedPinatas({{Pinata, 1}});
  EXPECT_EQ(std::ranges::count(palette.WeightedColors(), Pinata), 10);
  EXPECT_EQ(std::ranges::count(palette.WeightedColors(), Blue), 18);

  palette.RetireFinishedPinatas({{Pinata, 0}});
  EXPECT_EQ(palette.WeightedColors(), palette.tilesInUse);
}

TEST_F(BoardRulesTest, TheRefillAvoidsAColourUnlessThereIsNoOther) {
  palette.tilesInUse = {Red, Blue};
  // If Red were not avoided, about half of the draws would give it, so twty in a row without it
  // are hardly luck.
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(palette.Draw(rng, Red), Blue);
  }
  palette.tilesInUse = {Red};
  EXPECT_EQ(palette.Draw(rng, Red), Red);
}

TEST_F(BoardRulesTest, APlayNeedsTwoNeighboursThatCanBeChained) {
  const std::pair<const char*, bool> cases[] = {
      {"R R", true},  {"R @", true},  {"@ @", true},    {"R B R", false},
      {"* *", false}, {"* @", false}, {"R . R", false}, {"@ # R", false},
  };
  for (const auto& [row, playable] : cases) {
    Draw({row});
    EXPECT_EQ(are_plays_available(board), playable) << row;
  }
}

TEST_F(BoardRulesTest, AShuffleEndsOnAPlayAndLeavesPinatasAlone) {
  // The second row has four different colours, so moving dots about can never give a play; the
  // shuffle has to change some as well.
  for (const char* row : {"R B R * Y", "R B Y * G"}) {
    Draw({row});
    ShuffleUntilPlayable(board, rng);
    EXPECT_TRUE(are_plays_available(board)) << row;
    EXPECT_TRUE(At({3, 0}).Is(Pinata));
    for (const Cell cell : board.AllCells()) {
      EXPECT_EQ(At(cell).location_on_map, cell);
    }
  }
  // Two dots with a gap between them can never form a play, so the call must give up and keep
  // both.
  Draw({"R . B"});
  ShuffleUntilPlayable(board, rng);
  EXPECT_EQ(board.AllDots().size(), 2u);
}

TEST_F(BoardRulesTest, TheCoachTakesTheFirstSquareAndTheHintAGoalsSquare) {
  Draw({"B B Y R R G G",  //
        "B B Y R R G G"});
  // The cells run round the square, each next to the one before, as a finger would draw them.
  EXPECT_EQ(find_square_move(board), (Cells{{1, 1}, {0, 1}, {0, 0}, {1, 0}}));
  const auto hinted = [this](Goals goals) {
    return HintSearch(board, goals).CheckForAvailableSquare().front()->match_index;
  };
  EXPECT_EQ(hinted({{Red, 0}}), Red);
  // Yellow fills only one column and has no square. The hint then falls back on Green, not on the
  // Blue square that the coach takes.
  EXPECT_EQ(hinted({{Yellow, 5}}), Green);

  Draw({"R B * *",  //
        "R R * *"});
  const Goals goals{{Red, 5}};
  EXPECT_TRUE(HintSearch(board, goals).CheckForAvailableSquare().empty());
  EXPECT_EQ(HintSearch(board, goals).CheckForLongestPath().size(), 3u);
}

TEST(BoardPieceTest, ShowsThePartsThatItsNeighboursCallFor) {
  using enum BoardPiece::EnumDirection;
  using Parts = std::set<BoardPiece::EnumDirection>;
  EXPECT_EQ(PieceOf({0, 0}, {{0, 0}}).activeDirections,
            (Parts{Top, Bottom, Left, Right, TopLeftCorner, TopRightCorner, BottomLeftCorner,
                   BottomRightCorner}));

  std::set<Cell> cells{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
  // Only the side above is open. Adding {0, 2} fills the diagonal and turns the left end of that
  // edge into an external corner.
  EXPECT_EQ(PieceOf({1, 1}, cells).activeDirections, (Parts{Top, TopLeft, TopRight}));
  cells.insert({0, 2});
  EXPECT_EQ(PieceOf({1, 1}, cells).activeDirections, (Parts{Top, TopLeftExternalCorner, TopRight}));
  cells.insert({1, 2});
  // {2, 2} is still missing, and a cell is interior only when its diagonal neighbours are there
  // too.
  EXPECT_FALSE(IsInterior({1, 1}, cells));
  cells.insert({2, 2});
  EXPECT_TRUE(IsInterior({1, 1}, cells));
  EXPECT_TRUE(PieceOf({1, 1}, cells).activeDirections.empty());
}

}  // namespace
}  // namespace mm::connect_dots
