#pragma once

#include <map>
#include <vector>

#include "hosting/features/cell.h"

namespace mm {

// The painted cells of one layer of a level. `Tile` is the game's own record of a cell.
template <typename Tile>
using TileGrid = std::map<Cell, Tile>;

struct BombData {
  Cell tilePosition;
  int bombAmount = 0;  // The moves that the counter starts with; 0 while not yet chosen.

  void Fields(JsonFields& f) {
    tilePosition.Fields(f);
    f("amount", bombAmount);
  }
};

// What lies on top of a board's cells (bombs, curtains, nails, glass), in layers.
template <typename Tile>
struct GLDFeatureLayer {
  std::vector<TileGrid<Tile>> featureLayers;
  std::vector<BombData> tileBombData;

  // The feature tiles on a cell, in layer order.
  std::vector<Tile> getDataAtPosition(Cell cell) const {
    std::vector<Tile> tiles;
    for (const TileGrid<Tile>& layer : featureLayers) {
      if (auto tile = layer.find(cell); tile != layer.end()) tiles.push_back(tile->second);
    }
    return tiles;
  }

  // 0 when the cell has no bomb.
  int getBombAmountFromPosition(Cell cell) const {
    for (const BombData& bomb : tileBombData) {
      if (bomb.tilePosition == cell && bomb.bombAmount > 0) return bomb.bombAmount;
    }
    return 0;
  }
};

}  // namespace mm
