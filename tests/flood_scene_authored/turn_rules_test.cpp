#include "games/flood/scene_authored/rules/turn_rules.h"

#include <gtest/gtest.h>

#include "tests/flood_scene_authored/drawn_stage.h"

namespace mm::flood::scene_authored {
namespace {

using Cells = std::vector<Cell>;

TEST(SceneFloodBoard, ReadsColumnsFromTheTopAndThePaletteInReadingOrder) {
  const Board board = Board::FromTemplate(Drawn({". . . .",  //
                                                 ". b r .",  //
                                                 ". . g ?"})
                                              .currentLevel);
  // The empty top row and left column are not part of the board.
  EXPECT_EQ(board.Size(), (Cell{3, 2}));
  EXPECT_FALSE(board.HasTile({0, 1}));
  EXPECT_EQ(board.At({0, 0}).tileIndex, kBlue);
  EXPECT_EQ(board.At({1, 1}).tileIndex, kGreen);
  // An unlisted sprite is colour 0 and adds no button; columns are read from their bottom.
  EXPECT_EQ(board.At({2, 1}).tileIndex, kRed);
  EXPECT_EQ(board.Palette(), (std::vector{kBlue, kGreen, kRed}));
}

TEST(SceneFloodBoard, ABoardOfUnlistedSpritesHasFiveButtons) {
  const Board board = Board::FromTemplate(Drawn({"? ?"}).currentLevel);
  EXPECT_EQ(board.Palette(), (std::vector{0, 1, 2, 3, 4}));
}

TEST(SceneFloodStart, TakesTheFirstStartCellOnTheBoardAndFallsBackToTheLeftmostColumn) {
  const DuzuvOzaz_LevelData level = Drawn({". r r",  //
                                           "b b r",  //
                                           "g b y"},
                                          {{0, 0}, {9, 9}, {1, 2}});
  TurnRules fromCells = Started(level);
  // (0, 0) is a hole and (9, 9) is off the board: (1, 2) gives blue, and floods its run.
  EXPECT_EQ(fromCells.CurrentColor(), kBlue);
  EXPECT_EQ(fromCells.Shape(), (Cells{{1, 2}, {1, 1}, {0, 1}}));

  TurnRules fallback = Started(Drawn(level.currentLevel.board, {{0, 0}, {-1, 4}}));
  // The first tile of the leftmost column is (0, 1); it reaches only right and down.
  EXPECT_EQ(fallback.CurrentColor(), kBlue);
  EXPECT_EQ(fallback.Shape(), (Cells{{0, 1}, {1, 1}, {1, 2}}));
}

TEST(SceneFloodTurn, AbsorbsEveryRunThatTouchesTheGrowingShape) {
  TurnRules rules = Started(Drawn({"r g g g",  //
                                   "g r r g",  //
                                   "r r g g"},
                                  {{0, 0}}));
  const ChangeResult result = rules.ChangeMarked(kGreen, true);
  EXPECT_TRUE(result.changed);
  // The walk goes on from every tile that joins, depth first: right, left, down, up.
  EXPECT_EQ(result.absorbed, (Cells{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {0, 1}}));
  EXPECT_FALSE(rules.checkWin());
  EXPECT_FALSE(rules.ChangeMarked(kGreen, true).changed);
  rules.ChangeMarked(kRed, true);
  EXPECT_TRUE(rules.checkWin());
}

TEST(SceneFloodTurn, ARecolourThatAbsorbsNothingStillWinsAcrossAHole) {
  // The right part is cut off by the holes; recolouring the left part to green makes one colour.
  TurnRules rules = Started(Drawn({"r . g",  //
                                   "r . g"}));
  const ChangeResult result = rules.ChangeMarked(kGreen, true);
  EXPECT_TRUE(result.absorbed.empty());
  EXPECT_TRUE(rules.checkWin());
}

TEST(SceneFloodTurn, TheHintIsTheFirstOtherColourByRows) {
  TurnRules rules = Started(Drawn({"r r b",  //
                                   "g r r"}));
  EXPECT_EQ(rules.HintColor(), kBlue);
  rules.ChangeMarked(kBlue, true);
  EXPECT_EQ(rules.HintColor(), kGreen);
  rules.ChangeMarked(kGreen, true);
  EXPECT_EQ(rules.HintColor(), std::nullopt);
}

class SceneFloodBombs : public testing::Test {
 protected:
  // A bomb at 2 on the yellow tile and one at 1 on the green tile.
  TurnRules rules = Started(Drawn(
      {"r y g b"}, {{0, 0}}, 10, {". ! ! ."},
      {{.tilePosition = {1, 0}, .bombAmount = 2}, {.tilePosition = {2, 0}, .bombAmount = 1}}));

  int AmountAt(Cell cell) const { return rules.GetBoard().At(cell).bomb.amount; }
};

TEST_F(SceneFloodBombs, CountDownOnPlayerMovesBeforeTheShapeDefusesThem) {
  const ChangeResult move = rules.ChangeMarked(kYellow, true);
  EXPECT_EQ(move.ticked, (Cells{{1, 0}, {2, 0}}));
  // The green bomb reached 0; the yellow one joined the shape after its countdown.
  EXPECT_EQ(move.exploded, (Cells{{2, 0}}));
  EXPECT_EQ(move.defused, (Cells{{1, 0}}));
  EXPECT_EQ(AmountAt({1, 0}), BombCounter::kNone);
}

TEST_F(SceneFloodBombs, BoosterMovesDoNotCountDownAndUndoRaisesLiveCounters) {
  rules.StartBoosterChange();
  rules.ChangeMarked(kBlue, false);
  EXPECT_EQ(AmountAt({1, 0}), 2);
  const UndoResult undo = rules.undoMove().value();
  EXPECT_FALSE(undo.refundsMove);
  EXPECT_EQ(undo.raised, (Cells{{1, 0}, {2, 0}}));
  EXPECT_EQ(AmountAt({2, 0}), 2);
}

TEST_F(SceneFloodBombs, PlayOnRestoresEveryStartCounterEvenUnderTheShape) {
  rules.ChangeMarked(kYellow, true);
  EXPECT_EQ(rules.RestoreBombs(), (Cells{{1, 0}, {2, 0}}));
  EXPECT_EQ(AmountAt({1, 0}), 2);
  EXPECT_EQ(AmountAt({2, 0}), 1);
  // They count down until a move grows the shape, after that move's countdown.
  const ChangeResult move = rules.ChangeMarked(kGreen, true);
  EXPECT_EQ(move.exploded, (Cells{{2, 0}}));
  EXPECT_EQ(move.defused, (Cells{{1, 0}}));
}

TEST(SceneFloodUndo, RestoresColoursShapeAndColourAndRefundsPlayerMoves) {
  TurnRules rules = Started(Drawn({"r g b",  //
                                   "r g g"}));
  EXPECT_FALSE(rules.canUseUndo());
  EXPECT_EQ(rules.undoMove(), std::nullopt);
  rules.ChangeMarked(kGreen, true);
  rules.ChangeMarked(kBlue, true);
  EXPECT_TRUE(rules.checkWin());

  const UndoResult undo = rules.undoMove().value();
  EXPECT_TRUE(undo.refundsMove);
  EXPECT_EQ(undo.unmarked, (Cells{{2, 0}}));
  EXPECT_EQ(rules.CurrentColor(), kGreen);
  EXPECT_EQ(rules.GetBoard().At({2, 0}).tileIndex, kBlue);
  EXPECT_EQ(rules.GetBoard().At({0, 0}).tileIndex, kGreen);
  rules.undoMove();
  EXPECT_EQ(rules.Shape(), (Cells{{0, 0}, {0, 1}}));
  EXPECT_EQ(rules.CurrentColor(), kRed);
  EXPECT_EQ(rules.GetBoard().At({1, 0}).tileIndex, kGreen);
}

TEST(SceneFloodUndo, TheBoostersTwoChangesComeBackWithoutMoves) {
  TurnRules rules = Started(Drawn({"r g b y"}));
  rules.ChangeMarked(kGreen, true);
  for (int change = 0; change < 2; ++change) {
    rules.StartBoosterChange();
    rules.ChangeMarked(rules.NextBoosterColor().value(), false);
  }
  EXPECT_TRUE(rules.checkWin());
  EXPECT_FALSE(rules.undoMove()->refundsMove);
  EXPECT_FALSE(rules.undoMove()->refundsMove);
  EXPECT_TRUE(rules.undoMove()->refundsMove);
}

TEST(SceneFloodBooster, TakesTheMostBorderingColourAndTheFirstMetOnATie) {
  // Two blue and two yellow tiles border the red shape; the search meets blue first, on the
  // right.
  TurnRules tie = Started(Drawn({"y r b",  //
                                 "y r b"},
                                {{1, 0}}));
  EXPECT_EQ(tie.NextBoosterColor(), kBlue);

  TurnRules most = Started(Drawn({"y r b",  //
                                  "y r y"},
                                 {{1, 0}}));
  EXPECT_EQ(most.NextBoosterColor(), kYellow);

  TurnRules done = Started(Drawn({"r . g"}));
  EXPECT_EQ(done.NextBoosterColor(), std::nullopt);
}

// A board with a lock chain, as no level file sets one: the green lock at (1, 1) leads through the
// yellow lock at (2, 0) to the blue tile at (2, 1), which sleeps until the chain is opened.
TurnRules WithLockChain(bool looped) {
  Board board = Board::FromTemplate(Drawn({"r b y",  //
                                           "r g b"})
                                        .currentLevel);
  board.At({1, 1}).tileLock = true;
  board.At({1, 1}).lockObject = Cell{2, 0};
  board.At({2, 0}).tileLock = true;
  board.At({2, 0}).lockObject = looped ? Cell{1, 1} : Cell{2, 1};
  board.At({2, 1}).active = false;
  TurnRules rules(std::move(board));
  rules.SetInitialShape(std::vector<Cell>{{0, 0}});
  return rules;
}

TEST(SceneFloodLocks, TakingALockInWakesTheFirstTileDownItsChainThatIsNoLock) {
  TurnRules rules = WithLockChain(false);
  // The sleeping blue tile does not join the blue shape.
  EXPECT_EQ(rules.ChangeMarked(kBlue, true).absorbed, (Cells{{1, 0}}));
  EXPECT_FALSE(rules.GetBoard().At({2, 1}).active);
  // Green takes the first lock in; the chain passes over the second lock and wakes (2, 1).
  EXPECT_EQ(rules.ChangeMarked(kGreen, true).absorbed, (Cells{{1, 1}}));
  EXPECT_TRUE(rules.GetBoard().At({2, 1}).active);
  rules.ChangeMarked(kYellow, true);
  EXPECT_FALSE(rules.checkWin());
  EXPECT_EQ(rules.ChangeMarked(kBlue, true).absorbed, (Cells{{2, 1}}));
  EXPECT_TRUE(rules.checkWin());
}

TEST(SceneFloodLocks, AChainThatRunsInALoopWakesNothing) {
  TurnRules rules = WithLockChain(true);
  rules.ChangeMarked(kBlue, true);
  rules.ChangeMarked(kGreen, true);
  rules.ChangeMarked(kYellow, true);
  EXPECT_FALSE(rules.GetBoard().At({2, 1}).active);
  // The sleeping tile does not count: the board has one colour.
  EXPECT_TRUE(rules.checkWin());
}

}  // namespace
}  // namespace mm::flood::scene_authored
