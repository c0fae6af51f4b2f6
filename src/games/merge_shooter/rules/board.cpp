/*
 * Holds the questions that the rules ask about a level's cells and tiles, and the one move that
 * closing gaps makes. TileAt and HasCell check the bounds first, while At indexes the slots
 * directly, so it needs a square known to be on the board.
 */
#include "games/merge_shooter/rules/board.h"

namespace mm::merge_shooter {

void Tile::Grow(int newNumber) {
  // 8 to 16 adds 1, since 8 is not below 16 / 2, and 8 to 32 adds 2. The old number must still be
  // in place here.
  growth += number < newNumber / 2 ? 2 : 1;
  number = newNumber;
}

bool Board::IsOnBoard(Square square) const {
  return square.column >= 0 && square.column < Columns() && square.row >= 0 && square.row < Rows();
}

Tile* Board::TileAt(Square square) {
  if (!IsOnBoard(square)) return nullptr;
  std::optional<Tile>& tile = At(square).tile;
  return tile ? &*tile : nullptr;
}

const Tile* Board::TileAt(Square square) const { return const_cast<Board&>(*this).TileAt(square); }

std::optional<Square> Board::Find(int tileId) const {
  for (const Square square : TilePlaces()) {
    if (TileAt(square)->id == tileId) return square;
  }
  return std::nullopt;
}

std::vector<Square> Board::TilePlaces() const {
  std::vector<Square> squares;
  for (int row = 0; row < Rows(); ++row) {
    for (int column = 0; column < Columns(); ++column) {
      if (TileAt({column, row})) squares.push_back({column, row});
    }
  }
  return squares;
}

std::optional<int> Board::LandingRow(int column) const {
  std::optional<int> candidate;
  bool passedCell = false;
  // Squares under the column's lowest cell are passed over, but a hole above a cell stops the
  // shot. With five rows, cells in rows 0 to 3 and a tile in row 1, the candidate goes 4, 3, 2 and
  // the shot lands in row 2.
  for (int row = Rows() - 1; row >= 0; --row) {
    const Slot& slot = At({column, row});
    if (slot.tile) break;
    if (!slot.exists && passedCell) break;
    passedCell |= slot.exists;
    candidate = row;
  }
  // A shot that stops below the column's lowest cell finds the column full.
  if (!candidate || !HasCell({column, *candidate})) return std::nullopt;
  return candidate;
}

std::optional<Square> Board::LowestTile(int column) const {
  for (int row = Rows() - 1; row >= 0; --row) {
    if (HasCell({column, row}) && TileAt({column, row})) return Square{column, row};
  }
  return std::nullopt;
}

std::vector<Square> Board::Neighbours(Square square) const {
  std::vector<Square> touching;
  for (const Square step : {Square{0, -1}, Square{0, 1}, Square{-1, 0}, Square{1, 0}}) {
    const Square next{square.column + step.column, square.row + step.row};
    if (HasCell(next) && TileAt(next)) touching.push_back(next);
  }
  return touching;
}

std::vector<Rise> Board::CloseGaps() {
  std::vector<Rise> rises;
  for (int column = 0; column < Columns(); ++column) {
    // From the top down, so that the tiles above have already risen: tiles in rows 1 and 2 under
    // an empty row 0 end in rows 0 and 1.
    for (int row = 1; row < Rows(); ++row) {
      if (!TileAt({column, row})) continue;
      std::optional<int> highest;
      for (int above = row - 1; above >= 0 && HasCell({column, above}); --above) {
        if (!TileAt({column, above}))
          highest = above;
        else
          break;
      }
      if (!highest) continue;
      const Square from{column, row};
      const Square to{column, *highest};
      // Only the tile moves; glass and curtain stay with their slots.
      At(to).tile = std::exchange(At(from).tile, std::nullopt);
      rises.push_back({At(to).tile->id, from, to});
    }
  }
  return rises;
}

bool Board::IsLowestRowFull() const {
  for (int row = Rows() - 1; row >= 0; --row) {
    int tiles = 0;
    for (int column = 0; column < Columns(); ++column) {
      tiles += TileAt({column, row}) ? 1 : 0;
    }
    // The first row from below with a tile decides, and a square without a cell leaves it not
    // full.
    if (tiles > 0) return tiles == Columns();
  }
  return false;
}

}  // namespace mm::merge_shooter
