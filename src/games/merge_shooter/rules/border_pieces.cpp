#include "games/merge_shooter/rules/border_pieces.h"

namespace mm::merge_shooter {
namespace {

using enum WallEnd;

Cell CellOf(Square square) { return {square.column, square.row}; }
Square SquareOf(Cell cell) { return {cell.x, cell.y}; }

size_t EndIndex(WallEnd end) { return static_cast<size_t>(end); }

// No cell lies under it in its column, so the shots come in there.
bool IsBottom(const Board& board, Square square) {
  for (int row = square.row + 1; row < board.Rows(); ++row) {
    if (board.HasCell({square.column, row})) return false;
  }
  return true;
}

// A lowest cell has no floor: its side walls end, unless a neighbour carries them on, and a wall
// that turns down beside a lower neighbour begins again there.
void OpenTheBottom(CellBorder& border, const Board& board, Square square) {
  for (const OutlinePiece piece :
       {OutlinePiece::border_bot, OutlinePiece::border_bot_left, OutlinePiece::border_bot_right}) {
    border.outline.Show(piece, false);
  }
  const auto has = [&](int columns, int rows) {
    return board.HasCell({square.column + columns, square.row + rows});
  };
  border.ends[EndIndex(border_lEndBot)] = !has(-1, 0);
  border.ends[EndIndex(border_rEndBot)] = !has(1, 0);
  border.ends[EndIndex(border_lEndTop)] = has(-1, 0) && has(-1, 1);
  border.ends[EndIndex(border_rEndTop)] = has(1, 0) && has(1, 1);
}

}  // namespace

BorderPiece BorderPieceAt(int index) {
  if (index < kOutlinePieceCount) return static_cast<OutlinePiece>(index);
  return static_cast<WallEnd>(index - kOutlinePieceCount);
}

bool CellBorder::IsVisible(BorderPiece piece) const {
  if (const auto* end = std::get_if<WallEnd>(&piece)) return ends[EndIndex(*end)];
  return outline.Draws(std::get<OutlinePiece>(piece));
}

std::map<Square, CellBorder> setBorderSprites(const Board& board) {
  std::map<Square, CellBorder> borders;
  const auto counts = [&](Cell cell) { return board.HasCell(SquareOf(cell)); };
  const auto piecesAt = [&](Cell cell) -> OutlinePieces& {
    return borders[SquareOf(cell)].outline;
  };
  for (int column = 0; column < board.Columns(); ++column) {
    for (int row = 0; row < board.Rows(); ++row) {
      const Square square{column, row};
      if (!board.HasCell(square)) continue;
      JoinOutline(CellOf(square), /*onlyMarked=*/false, counts, piecesAt);
      if (IsBottom(board, square)) OpenTheBottom(borders[square], board, square);
    }
  }
  return borders;
}

}  // namespace mm::merge_shooter
