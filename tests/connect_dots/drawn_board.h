#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "games/connect_dots/levels/level_builder.h"
#include "games/connect_dots/rules/chain.h"

namespace mm {
inline void PrintTo(Cell cell, std::ostream* out) {
  *out << '(' << cell.x << ", " << cell.y << ')';
}
}  // namespace mm

namespace mm::connect_dots {

using enum EnumTileType;

// A board drawn with the symbols of the level files, and a chain on it.
class DrawnBoard : public testing::Test {
 protected:
  void Draw(GridDrawing drawing) {
    gldLevelData level;
    level.colorsToUse = {Yellow, Blue, Red};
    level.gldTilemap.emplace().board = std::move(drawing);
    chain = Chain();
    palette = BuildLevel(level, {}, 1, board, rng).palette;
  }

  // Returns what the last touch did. The finger rests on each dot for two frames.
  ChainStep::Kind Touch(const Cells& cells) {
    ChainStep::Kind kind = ChainStep::Kind::Ignored;
    for (const Cell cell : cells) {
      kind = chain.Reach(board, At(cell)).kind;
      chain.Reach(board, At(cell));
    }
    return kind;
  }

  Dot& At(Cell cell) { return *board.TileAt(cell); }
  Cells Chained() const { return CellsOf(chain.selected_dots()); }

  Random rng{1};
  Board board;
  Chain chain;
  Palette palette;
};

}  // namespace mm::connect_dots
