/*
 * Checks which border pieces setBorderSprites leaves visible around the cells of small drawn
 * boards. DrawnCells turns text into a board, and VisibleAt collects the visible pieces of one
 * cell into a set. Whole sets are compared, so a surplus piece fails a case just as a missing one
 * does.
 */
#include "games/merge_shooter/rules/border_pieces.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace mm::merge_shooter {
namespace {

using enum OutlinePiece;
using enum WallEnd;

// "#" a cell, "." none; the top row first.
Board DrawnCells(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be at least one row and the others must be no
  // shorter. Text is indexed by row and then column, whereas a Square takes the column first.
  Board board(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int row = 0; row < board.Rows(); ++row) {
    for (int column = 0; column < board.Columns(); ++column) {
      board.At({column, row}).exists = rows[row][column] == '#';
    }
  }
  return board;
}

std::set<BorderPiece> VisibleAt(const std::vector<std::string>& rows, Square square) {
  const std::map<Square, CellBorder> borders = setBorderSprites(DrawnCells(rows));
  std::set<BorderPiece> visible;
  for (int piece = 0; piece < kBorderPieceCount; ++piece) {
    const BorderPiece each = BorderPieceAt(piece);
    // The square must have an entry in the map, since at() throws for a missing key.
    if (borders.at(square).IsVisible(each)) visible.insert(each);
  }
  return visible;
}

struct Case {
  const char* name;
  std::vector<std::string> rows;
  Square square;
  std::set<BorderPiece> visible;
};

TEST(BorderPieces, EachCellShowsTheOutlineThatItsNeighboursLeave) {
  // Squares count from the top left: in the last case {1, 1} is the lower right cell, with a cell
  // above it and a hole to its left.
  const std::vector<Case> cases{
      {"a lone cell is open below",
       {"#"},
       {0, 0},
       {border_top, border_right, border_left, border_top_left, border_top_right, border_lEndBot,
        border_rEndBot}},
      {"a cell above another closes only its top",
       {"#", "#"},
       {0, 0},
       {border_top, border_right, border_left, border_top_left, border_top_right, border_right_b,
        border_left_b}},
      {"a cell above a hole closes its bottom",
       {"#", ".", "#"},
       {0, 0},
       {border_top, border_right, border_left, border_top_left, border_top_right, border_bot,
        border_bot_left, border_bot_right}},
      {"the top left of a block joins both ways",
       {"##", "##"},
       {0, 0},
       {border_top, border_left, border_top_left, border_top_r, border_left_b,
        border_bot_right_inv}},
      {"a short column ends its walls where the longer one goes on",
       {"##", ".#"},
       {0, 0},
       {border_top, border_left, border_top_left, border_top_r, border_lEndBot, border_rEndTop,
        border_bot_right_inv}},
      {"a cell under a step bends round the inverse corner",
       {"##", ".#"},
       {1, 1},
       {border_right, border_left, border_right_t, border_top_left_inv, border_lEndBot,
        border_rEndBot}},
  };
  for (const Case& test : cases) {
    // The case's name is printed on failure, as all cases run within one test.
    EXPECT_EQ(VisibleAt(test.rows, test.square), test.visible) << test.name;
  }
}

TEST(BorderPieces, APieceThatANeighbourUndrawsStaysHidden) {
  // The cell under the step undraws the bottom right end of the cell beside its top.
  const std::map<Square, CellBorder> borders = setBorderSprites(DrawnCells({"##", ".#"}));
  const CellBorder& topLeft = borders.at({0, 0});
  // The cell's own outline still lists the piece; it is hidden only because a neighbour undraws
  // it. Visibility therefore has to be asked through IsVisible, not read from the outline.
  EXPECT_TRUE(topLeft.outline.shown[static_cast<size_t>(border_bot_r)]);
  EXPECT_FALSE(topLeft.IsVisible(border_bot_r));
}

}  // namespace
}  // namespace mm::merge_shooter
