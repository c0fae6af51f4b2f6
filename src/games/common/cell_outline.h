#pragma once

#include <array>
#include <bitset>
#include <functional>

#include "hosting/features/cell.h"

namespace mm {

// The pieces of one cell's outline: the middle of each side, the ends of the sides, the corners
// that bend round the cell, and the inverse corners that bend towards a diagonal neighbour. Games
// that draw an outline piece by piece hold their pictures in this order.
enum class OutlinePiece {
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
};
inline constexpr int kOutlinePieceCount = 20;

// Which pieces of one cell's outline show. A piece draws when it is shown and not switched off;
// a neighbour's outline may switch a piece off for good.
struct OutlinePieces {
  std::bitset<kOutlinePieceCount> shown;
  std::bitset<kOutlinePieceCount> switchedOff;

  bool Draws(OutlinePiece piece) const;
  void Show(OutlinePiece piece, bool show = true);
  void SwitchOff(OutlinePiece piece);
};

// The outline of `cell` (rows from the top), from which of its neighbours count: `counts` is
// whether a cell holds what the outline joins with. Without `onlyMarked` the outline also closes
// the gaps at its edge ends and switches off the pieces of neighbours that it covers, through
// `piecesAt`. Each cell's own pieces depend on its neighbourhood alone, so cells may go in any
// order.
void JoinOutline(Cell cell, bool onlyMarked, const std::function<bool(Cell)>& counts,
                 const std::function<OutlinePieces&(Cell)>& piecesAt);

}  // namespace mm
