#pragma once

#include <bitset>
#include <map>

#include "games/common/cell_outline.h"
#include "games/merge_shooter/rules/board.h"

namespace mm::merge_shooter {

// The pieces that outline the board around one cell: the shared outline's pieces, in its order,
// then the ends of the side walls. The board is open under the lowest cell of each column, where
// the shots come in, so those cells end their side walls there instead.
enum class BorderPiece {
  border_top,
  border_top_l,
  border_top_r,
  border_bot,
  border_bot_l,
  border_bot_r,
  border_right,
  border_right_t,
  border_right_b,
  border_left,
  border_left_t,
  border_left_b,
  border_top_left,
  border_top_right,
  border_bot_left,
  border_bot_right,
  border_top_right_inv,
  border_top_left_inv,
  border_bot_right_inv,
  border_bot_left_inv,
  border_lEndBot,
  border_rEndBot,
  border_lEndTop,
  border_rEndTop,
};

inline constexpr int kBorderPieceCount = 24;
static_assert(static_cast<int>(BorderPiece::border_lEndBot) == kOutlinePieceCount);

// A piece shows only when its own cell shows it and no neighbour has undrawn it: a neighbour
// undraws the pieces that its inverse corner covers.
struct CellBorder {
  OutlinePieces outline;
  // The ends of the side walls, from `border_lEndBot` on.
  std::bitset<kBorderPieceCount - kOutlinePieceCount> ends;

  bool IsVisible(BorderPiece piece) const;
};

// The outline of every cell of the board, as each cell works it out from its neighbours.
std::map<Square, CellBorder> setBorderSprites(const Board& board);

}  // namespace mm::merge_shooter
