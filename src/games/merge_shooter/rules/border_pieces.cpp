#include "games/merge_shooter/rules/border_pieces.h"

namespace mm::merge_shooter {
namespace {

using enum BorderPiece;

size_t IndexOf(BorderPiece piece) { return static_cast<size_t>(piece); }

// The cells around one cell, and whether that cell is the lowest of its column.
struct Around {
  const Board& board;
  Square square;

  bool Has(int columns, int rows) const {
    return board.HasCell({square.column + columns, square.row + rows});
  }
  Square At(int columns, int rows) const { return {square.column + columns, square.row + rows}; }
  bool IsBottom() const {
    for (int row = square.row + 1; row < board.Rows(); ++row) {
      if (board.HasCell({square.column, row})) return false;
    }
    return true;
  }
};

void ShowSides(CellBorder& border, bool isBottom) {
  border.shown.reset();
  for (const BorderPiece piece :
       {border_top, border_right, border_left, border_top_left, border_top_right}) {
    border.Show(piece);
  }
  for (const BorderPiece piece : {border_bot_left, border_bot_right, border_bot}) {
    border.Show(piece, !isBottom);
  }
  border.Show(border_lEndBot, isBottom);
  border.Show(border_rEndBot, isBottom);
}

void JoinSideways(CellBorder& border, const Around& cell, bool isBottom) {
  if (cell.Has(1, 0)) {
    for (const BorderPiece piece :
         {border_right, border_top_right, border_bot_right, border_rEndBot}) {
      border.Show(piece, false);
    }
    border.Show(border_top_r);
    border.Show(border_bot_r);
    if (isBottom && cell.Has(1, 1)) border.Show(border_rEndTop);
  }
  if (cell.Has(-1, 0)) {
    for (const BorderPiece piece :
         {border_left, border_top_left, border_bot_left, border_lEndBot}) {
      border.Show(piece, false);
    }
    border.Show(border_top_l);
    border.Show(border_bot_l);
    if (isBottom && cell.Has(-1, 1)) border.Show(border_lEndTop);
  }
}

void JoinUpwards(CellBorder& border, const Around& cell, std::map<Square, CellBorder>& borders) {
  if (cell.Has(0, -1)) {
    for (const BorderPiece piece : {border_top, border_top_left, border_top_right}) {
      border.Show(piece, false);
    }
    border.Show(border_right_t);
    border.Show(border_left_t);
    if (cell.Has(-1, -1)) {
      border.Show(border_top_left_inv);
      border.Show(border_top_l, false);
      border.Show(border_left_t, false);
      borders[cell.At(-1, -1)].Undraw(border_right_b);
      borders[cell.At(-1, -1)].Undraw(border_bot_r);
    }
    if (cell.Has(1, -1)) {
      border.Show(border_top_right_inv);
      border.Show(border_top_r, false);
      border.Show(border_right_t, false);
      borders[cell.At(1, -1)].Undraw(border_left_b);
      borders[cell.At(1, -1)].Undraw(border_bot_l);
    }
    return;
  }
  if (cell.Has(-1, 0) && cell.Has(-1, -1)) {
    border.Show(border_top_left_inv);
    border.Show(border_top_l, false);
    borders[cell.At(-1, -1)].Undraw(border_right_b);
  }
  if (cell.Has(1, 0) && cell.Has(1, -1)) {
    border.Show(border_top_right_inv);
    border.Show(border_top_r, false);
    borders[cell.At(1, -1)].Undraw(border_left_b);
  }
}

void JoinDownwards(CellBorder& border, const Around& cell, std::map<Square, CellBorder>& borders) {
  if (cell.Has(0, 1)) {
    for (const BorderPiece piece :
         {border_bot, border_bot_left, border_bot_right, border_lEndBot, border_rEndBot}) {
      border.Show(piece, false);
    }
    border.Show(border_left_b);
    border.Show(border_right_b);
    if (cell.Has(-1, 1)) {
      border.Show(border_bot_left_inv);
      border.Show(border_left_b, false);
      borders[cell.At(-1, 1)].Undraw(border_top_r);
      borders[cell.At(-1, 1)].Undraw(border_right_t);
    }
    if (cell.Has(1, 1)) {
      border.Show(border_bot_right_inv);
      border.Show(border_right_b, false);
      borders[cell.At(1, 1)].Undraw(border_top_l);
      borders[cell.At(1, 1)].Undraw(border_left_t);
    }
    return;
  }
  if (cell.Has(-1, 0) && cell.Has(-1, 1)) {
    border.Show(border_bot_left_inv);
    border.Show(border_left_b, false);
    borders[cell.At(-1, 1)].Undraw(border_top_r);
  }
  if (cell.Has(1, 0) && cell.Has(1, 1)) {
    border.Show(border_bot_right_inv);
    border.Show(border_right_b, false);
    borders[cell.At(1, 1)].Undraw(border_top_l);
  }
}

}  // namespace

bool CellBorder::IsVisible(BorderPiece piece) const {
  return shown[IndexOf(piece)] && !undrawn[IndexOf(piece)];
}

void CellBorder::Show(BorderPiece piece, bool show) { shown[IndexOf(piece)] = show; }

void CellBorder::Undraw(BorderPiece piece) { undrawn[IndexOf(piece)] = true; }

std::map<Square, CellBorder> setBorderSprites(const Board& board) {
  std::map<Square, CellBorder> borders;
  // Column by column from the left, top row first.
  for (int column = 0; column < board.Columns(); ++column) {
    for (int row = 0; row < board.Rows(); ++row) {
      const Around cell{board, {column, row}};
      if (!board.HasCell(cell.square)) continue;
      const bool isBottom = cell.IsBottom();
      CellBorder& border = borders[cell.square];
      ShowSides(border, isBottom);
      JoinSideways(border, cell, isBottom);
      JoinUpwards(border, cell, borders);
      JoinDownwards(border, cell, borders);
    }
  }
  return borders;
}

}  // namespace mm::merge_shooter
