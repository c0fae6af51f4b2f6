#pragma once

#include "games/connect_dots/rules/chain.h"
#include "games/connect_dots/rules/hits/blasts.h"

namespace mm::connect_dots {

// Everything that one collection takes off the board, worked out before anything moves.
struct Selection {
  // The chain in drawing order; empty when a booster, a charge or a pinata chose the cells.
  Dots chain;
  bool isSquare = false;
  // The collected colour, and whether the refill must leave it out.
  EnumTileType match_index = EnumTileType::Yellow;
  bool dont_spawn_from_same_index = false;

  // The cells chosen, before any firecracker fires.
  Cells chosen;
  // The chosen cells and those that firecrackers clear.
  Cells now_empty_dots;
  // The cells that count as passed by the chain: its own, and for a square all of its colour.
  Cells DotList;

  ChainReaction reaction;
  // Dots that the square turns into firecrackers.
  Dots dotList2Rockets;

  // The number of different dots in the chain.
  int ComboAmount() const { return static_cast<int>(chain.size()) - (isSquare ? 1 : 0); }
  bool Encloses(const Dot& tile) const;
};

Selection SelectChain(const Board& board, const Chain& chain);
Selection SelectCells(const Board& board, const Cells& cells);

}  // namespace mm::connect_dots
