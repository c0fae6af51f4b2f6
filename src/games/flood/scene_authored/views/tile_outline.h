#pragma once

#include <array>
#include <bitset>
#include <functional>

#include "hosting/features/cell.h"

namespace mm::flood::scene_authored {

// The pieces of one tile's outline, in the order in which a tile holds them.
enum class Piece {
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
inline constexpr int kPieceCount = 20;

// Which pieces of one tile's outline show. A piece draws when it is shown and not switched off;
// a neighbour's outline may switch a piece off for good.
struct OutlinePieces {
  std::bitset<kPieceCount> shown;
  std::bitset<kPieceCount> switchedOff;

  bool Draws(Piece piece) const;
  void Show(Piece piece, bool show = true);
  void SwitchOff(Piece piece);
};

// The outline of the tile on `cell` (rows from the top), from which of its neighbours count:
// `counts` is whether a cell holds a tile that the outline joins with. Without `onlyMarked` the
// outline also closes the gaps at its edge ends and switches off the pieces of neighbours that it
// covers, through `piecesAt`.
void setBorderSprites(Cell cell, bool onlyMarked, const std::function<bool(Cell)>& counts,
                      const std::function<OutlinePieces&(Cell)>& piecesAt);

}  // namespace mm::flood::scene_authored
