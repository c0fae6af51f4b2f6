/*
 * Plays the rules without any scene: a drawn board and goals make a GamePlay, and TryPlacingShape
 * reports whether the piece was placed, which lines it completed and whether the level was won or
 * lost. CheckAllShapesCanbePlaced looks for a loss by lack of room, PlayOn continues after a loss,
 * and undoLastPlacedBlock steps back through placements. Random choices take a seeded generator,
 * and the expected results hold for whichever cells it picks.
 */
#include <algorithm>
#include <random>

#include "tests/block_placement/drawn_board.h"

namespace mm::block_placement::Orvane {
namespace {

using Rules = DrawnBoard;

TEST_F(Rules, SubGridsAreNumberedRowOfBoxesByRowOfBoxes) {
  const Board board;
  EXPECT_EQ(board.GetSubGrId(0, 0), 0);
  // The arguments are row, then column, the reverse of a Cell's x and y. Row 0, column 8 is box 2,
  // while row 8, column 0 is box 6.
  EXPECT_EQ(board.GetSubGrId(0, 8), 2);
  EXPECT_EQ(board.GetSubGrId(4, 4), 4);
  EXPECT_EQ(board.GetSubGrId(8, 0), 6);
  // A sub-grid size of 0 falls back to 3.
  EXPECT_EQ(Board(9, 0).SubGridSize(), 3);
}

TEST_F(Rules, ShapesFitOnFreeCellsInsideTheBoard) {
  const Board board = Draw({
      "##.......",
  });
  EXPECT_FALSE(FitsAt(board, Bar(3), {0, 0}));
  EXPECT_TRUE(FitsAt(board, Bar(3), {2, 0}));
  EXPECT_FALSE(FitsAt(board, Bar(3), {7, 0}));
  // A shape without tiles fits nowhere, even on free cells, so it cannot count as a possible move.
  EXPECT_FALSE(FitsAt(board, Shape(), {4, 4}));
}

TEST_F(Rules, RotationTurnsAPieceAndFourTurnsBringItBack) {
  const Shape bar = Bar(3);
  EXPECT_EQ(bar.Rotated(), Shape({{0, 0}, {0, 1}, {0, 2}}));
  const Shape ell = StandardShapes()[6];
  // This check gives the next one its meaning: a piece that looks the same after a quarter turn
  // would pass it even if Rotated did nothing.
  EXPECT_NE(ell.Rotated(), ell);
  EXPECT_EQ(ell.Rotated(4), ell);
}

TEST_F(Rules, AnyFitCheckHonoursRotationOnlyWhenAllowed) {
  // Only a column of three is free.
  Board board = Draw({
      "#########",
      "#########",
      "#########",
      "#########",
      "#########",
      "#########",
      ".########",
      ".########",
      ".########",
  });
  EXPECT_FALSE(CheckShapeCanbePlaced(board, Bar(3), false));
  EXPECT_TRUE(CheckShapeCanbePlaced(board, Bar(3), true));
}

TEST_F(Rules, CrossingRowAndColumnCountEachCellOnce) {
  GamePlay play(Draw({
                    "....#....",
                    "....#....",
                    "....#....",
                    "....#....",
                    "####.####",
                    "....#....",
                    "....#....",
                    "....0....",
                    "....#....",
                }),
                Goals{.regular = 100, .stars = {{0, 5}}});
  const PlacementResult result = play.TryPlacingShape(Bar(1), {4, 4});
  ASSERT_TRUE(result.placed);
  EXPECT_EQ(result.lines.rows, std::vector<int>{4});
  EXPECT_EQ(result.lines.columns, std::vector<int>{4});
  EXPECT_EQ(play.totalLinesCompleted(), 2);
  // Row and column hold 9 + 9 - 1 = 17 cells, the dropped one included. One is the star at (4, 7),
  // which lowers its own goal from 5 to 4, so 16 count as plain.
  EXPECT_EQ(play.goals().regular, 100 - 16);
  EXPECT_EQ(play.goals().stars[0].amount, 4);
  EXPECT_FALSE(play.board().At({4, 4}).isFilled);
  EXPECT_FALSE(play.board().At({4, 7}).star_enabled);
}

// Completion is judged from the occupied cells and the dropped ones, with no preview marks.
TEST_F(Rules, CompletionNeedsNoPreviewMarks) {
  const Board board = Draw({
      "######...",
      "######...",
      "######...",
  });
  const CompletedLines lines = board.LinesCompletedBy(Bar(3).CellsAt({6, 0}));
  EXPECT_EQ(lines.rows, std::vector<int>{0});
  EXPECT_TRUE(lines.columns.empty());
  // The two boxes on the left are full before the drop, yet they are not reported.
  EXPECT_TRUE(lines.grids.empty());
  const CompletedLines box = board.LinesCompletedBy(Shape({{0, 0}}).CellsAt({6, 0}));
  EXPECT_FALSE(box.Any());
}

TEST_F(Rules, CompletedGoalsFinishTheLevelSoNoLossFollows) {
  GamePlay play(Draw({
                    "########.",
                }),
                Goals{.regular = 9});
  const PlacementResult result = play.TryPlacingShape(Bar(1), {8, 0});
  EXPECT_TRUE(result.won);
  EXPECT_TRUE(play.level_finished());
  // Once the goals are met the losing check reports no loss, and the next line shows that even a
  // free cell takes no more pieces.
  EXPECT_EQ(play.CheckAllShapesCanbePlaced({}, false), std::nullopt);
  EXPECT_FALSE(play.TryPlacingShape(Bar(1), {0, 5}).placed);
}

TEST_F(Rules, BombsTickEachPlacementAndExpireIntoALoss) {
  Board board = Draw({
      "#........",
  });
  AddBomb(board, {0, 0}, 2);
  GamePlay play(board, Goals{.regular = 50});
  EXPECT_EQ(play.TryPlacingShape(Bar(1), {0, 5}).lost, std::nullopt);
  EXPECT_EQ(play.board().At({0, 0}).bombAmount, 1);
  // The counter goes from 2 to 1 on the first placement and reaches 0 on this one, which is the
  // loss.
  EXPECT_EQ(play.TryPlacingShape(Bar(1), {2, 5}).lost, FailMode::Bomb);
}

// A bomb at 1 in the line just completed is cleared with it, not set off.
TEST_F(Rules, BombInACompletedLineIsDefusedNotSetOff) {
  Board board = Draw({
      "########.",
  });
  AddBomb(board, {3, 0}, 1);
  GamePlay play(board, Goals{.regular = 50});
  const PlacementResult result = play.TryPlacingShape(Bar(1), {8, 0});
  // The bomb would reach 0 on this very placement, so the completed line has to be cleared before
  // expired bombs are looked for.
  EXPECT_EQ(result.lost, std::nullopt);
  EXPECT_FALSE(play.board().At({3, 0}).HasBomb());
}

TEST_F(Rules, PlayOnAfterABombRestoresItsCounter) {
  Board board = Draw({
      "#........",
  });
  AddBomb(board, {0, 0}, 1);
  GamePlay play(board, Goals{.regular = 50});
  ASSERT_EQ(play.TryPlacingShape(Bar(1), {0, 5}).lost, FailMode::Bomb);
  std::mt19937 random(1);
  EXPECT_EQ(play.PlayOn(FailMode::Bomb, 0, {Bar(1)}, false, random), std::nullopt);
  // The counter returns to startBombAmount, which AddBomb set to 1, so the next placement can lose
  // the level again unless the bomb is cleared.
  EXPECT_EQ(play.board().At({0, 0}).bombAmount, 1);
}

// After play-on the losing check runs again, so a board that still takes nothing ends.
TEST_F(Rules, PlayOnThatLeavesNoRoomLosesAgain) {
  // Only column 4 is plain, and stars are not emptied. Play-on can therefore free single cells but
  // never two side by side, so Bar(2) without rotation still has no place while Bar(1) does.
  const std::vector<std::string> full(9, "0000#0000");
  GamePlay play(Draw(full), Goals{.regular = 50});
  const std::vector<Shape> offered{Bar(2)};
  ASSERT_EQ(play.CheckAllShapesCanbePlaced(offered, false), FailMode::OutOfSpace);
  std::mt19937 random(1);
  EXPECT_EQ(play.PlayOn(FailMode::OutOfSpace, 3, offered, false, random), FailMode::OutOfSpace);
  EXPECT_EQ(play.PlayOn(FailMode::OutOfSpace, 3, {Bar(1)}, false, random), std::nullopt);
}

// Play-on after running out of room empties plain cells only, and they count for no goal.
TEST_F(Rules, PlayOnEmptiesPlainCellsForNoGoal) {
  // Each pair is the space asked for and the cells actually emptied. Asking for 9 empties 4,
  // because the board has no more plain cells.
  for (const auto& [extraSpace, emptied] :
       std::vector<std::pair<int, int>>{{2, 2}, {9, 4}, {0, 0}}) {
    GamePlay play(Draw({"##1......", "##2......"}), Goals{.regular = 50});
    std::mt19937 random(5);
    play.PlayOn(FailMode::OutOfSpace, extraSpace, {Bar(1)}, false, random);
    int left = 0;
    for (const Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{0, 1}, Cell{1, 1}})
      left += play.board().At(cell).isFilled;
    EXPECT_EQ(left, 4 - emptied) << extraSpace;
    EXPECT_TRUE(play.board().At({2, 0}).star_enabled);
    EXPECT_TRUE(play.board().At({2, 1}).star_enabled);
    EXPECT_EQ(play.goals().regular, 50);
  }
}

TEST_F(Rules, RandomTilesAreDistinctPlainFilledCells) {
  const GamePlay play(Draw({"#0#......", "........#"}), Goals{.regular = 50});
  std::mt19937 random(3);
  std::vector<Cell> tiles = play.GetRandomTiles(5, random);
  // The tiles come in random order, so they are sorted before comparing. Five are asked for, but
  // only three cells are plain and filled.
  std::ranges::sort(tiles);
  EXPECT_EQ(tiles, (std::vector<Cell>{{0, 0}, {2, 0}, {8, 1}}));
  const GamePlay empty(Draw({"0........"}), Goals{.regular = 50});
  EXPECT_TRUE(empty.GetRandomTiles(5, random).empty());
}

// Undo empties only what the piece filled and hands the piece back; bombs count back up.
TEST_F(Rules, UndoTakesBackTheLastPlacementThatClearedNothing) {
  Board board = Draw({"#........"});
  AddBomb(board, {0, 0}, 5);
  GamePlay play(board, Goals{.regular = 50});
  ASSERT_TRUE(play.TryPlacingShape(Bar(3), {2, 2}, 0).placed);
  ASSERT_TRUE(play.TryPlacingShape(Bar(2), {2, 4}, 2).placed);
  // Two placements have taken the bomb from 5 to 3, and each undo gives one count back, so it
  // reads 4 after the first.
  ASSERT_EQ(play.board().At({0, 0}).bombAmount, 3);
  const std::optional<UndoStep> last = play.undoLastPlacedBlock();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->shape, Bar(2));
  // The slot is the one given to TryPlacingShape, so the caller knows where the piece goes back.
  EXPECT_EQ(last->slot, 2);
  EXPECT_FALSE(play.board().At({2, 4}).isFilled);
  EXPECT_TRUE(play.board().At({2, 2}).isFilled);
  EXPECT_EQ(play.board().At({0, 0}).bombAmount, 4);
  EXPECT_EQ(play.undoLastPlacedBlock()->shape, Bar(3));
  EXPECT_FALSE(play.canUseUndo());
  EXPECT_FALSE(play.undoLastPlacedBlock());
  EXPECT_TRUE(play.board().At({0, 0}).isFilled);
}

TEST_F(Rules, AClearEmptiesTheUndoHistory) {
  GamePlay play(Draw({"######..."}), Goals{.regular = 50});
  ASSERT_TRUE(play.TryPlacingShape(Bar(1), {0, 4}).placed);
  ASSERT_TRUE(play.TryPlacingShape(Bar(3), {6, 0}).lines.Any());
  // Even the earlier placement, which cleared nothing, can no longer be undone. Undo only empties
  // cells a piece filled, so it could not bring back the cleared row.
  EXPECT_FALSE(play.canUseUndo());
}

}  // namespace
}  // namespace mm::block_placement::Orvane
