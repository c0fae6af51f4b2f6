#pragma once

#include <bitset>
#include <map>
#include <variant>

#include "games/common/cell_outline.h"
#include "games/merge_shooter/rules/board.h"

namespace mm::merge_shooter {

// The pieces that outline the board around one cell: the shared outline's pieces, then the ends
// of the side walls. The board is open under the lowest cell of each column, where the shots come
// in, so those cells end their side walls there instead.
enum class WallEnd {
  border_lEndBot,
  border_rEndBot,
  border_lEndTop,
  border_rEndTop,
};
inline constexpr int kWallEndCount = 4;

using BorderPiece = std::variant<OutlinePiece, WallEnd>;
inline constexpr int kBorderPieceCount = kOutlinePieceCount + kWallEndCount;

// The piece at `index` in the order the board draws them: the outline's pieces, then the ends.
BorderPiece BorderPieceAt(int index);

// A piece shows only when its own cell shows it and no neighbour has undrawn it: a neighbour
// undraws the pieces that its inverse corner covers.
struct CellBorder {
  OutlinePieces outline;
  // The ends of the side walls, by `WallEnd`.
  std::bitset<kWallEndCount> ends;

  bool IsVisible(BorderPiece piece) const;
};

// The outline of every cell of the board, as each cell works it out from its neighbours.
std::map<Square, CellBorder> setBorderSprites(const Board& board);

}  // namespace mm::merge_shooter
