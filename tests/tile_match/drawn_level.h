#pragma once

#include <string>
#include <vector>

#include "games/matching/tile_match/levels/level_data.h"

namespace mm::tile_match {

// The symbols of the boards drawn in these tests: a letter is an icon (a = 0, b = 1...), its
// capital the same icon as a mystery tile, a digit that many layers of glass over icon 0; on the
// feature drawings '#' is a curtain and '!' a bomb.
inline std::map<char, TileCell> DrawnSymbols() {
  std::map<char, TileCell> symbols;
  for (char icon = 0; icon < 8; ++icon) {
    symbols['a' + icon] = {.tileIndex = icon};
    symbols['A' + icon] = {.tileIndex = icon, .isMystery = true};
  }
  for (int glass = 1; glass <= 4; ++glass)
    symbols['0' + glass] = {.glassAmount = glass};
  symbols['#'] = {.hasCurtain = true};
  symbols['!'] = {.hasBomb = true};
  return symbols;
}

inline TileGridData DrawnGrid(int layer, GridDrawing board, std::vector<GridDrawing> features = {},
                              std::vector<BombData> bombs = {}) {
  TileGridData grid{.layer = layer};
  grid.layout.tiles = DrawnSymbols();
  grid.layout.board = std::move(board);
  grid.layout.features = std::move(features);
  grid.layout.bombs = std::move(bombs);
  return grid;
}

inline TilePart DrawnPart(std::vector<TileGridData> grids) { return {.grids = std::move(grids)}; }

}  // namespace mm::tile_match
