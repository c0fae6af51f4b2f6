#pragma once

#include <map>
#include <string>
#include <vector>

#include "hosting/features/gld_feature_layer.h"
#include "platform/json.h"

namespace mm {

// A grid as level files draw it: the top row first, one character a cell and '.' for no cell.
// Spaces only pad.
using GridDrawing = std::vector<std::string>;

TileGrid<char> ReadGridDrawing(const GridDrawing& drawing);
// The columns and rows that the drawing spans, blanks included.
Cell GridDrawingSize(const GridDrawing& drawing);
// How a drawing differs from that size and those symbols, as in "has 3 rows..."; empty when it
// fits.
std::string FindDrawingProblem(const GridDrawing& drawing, Cell size, const std::string& symbols);
// What is wrong with a board and its feature layers; empty when nothing is.
std::string FindLayoutProblem(const GridDrawing& board, const std::vector<GridDrawing>& features,
                              const std::vector<BombData>& bombs, const std::string& symbols);

// A board and its feature layers, as a level file holds them:
//
//   "tiles":    {"r": {"color": 2}, "b": {"color": 1}, "!": {"hasBomb": true}},
//   "board":    [". r .",
//                "b r b"],
//   "features": [[". . .",
//                 "! . ."]],
//   "bombs":    [{"x": 0, "y": 0, "amount": 9}]
//
// A game whose levels share their symbols fills `tiles` with them before the file is read.
template <typename Tile>
struct LevelLayout {
  std::map<char, Tile> tiles;
  GridDrawing board;
  std::vector<GridDrawing> features;
  std::vector<BombData> bombs;

  void Fields(JsonFields& f) {
    std::map<std::string, Tile> ownTiles;
    f("tiles", ownTiles);
    for (const auto& [symbol, tile] : ownTiles) {
      if (symbol.size() == 1) tiles[symbol.front()] = tile;
    }
    f("board", board);
    f("features", features);
    f("bombs", bombs);
  }

  // Empty for a sound layout. Board and Features may be called only on a sound one.
  std::string Problem() const {
    std::string symbols;
    for (const auto& entry : tiles) {
      symbols += entry.first;
    }
    return FindLayoutProblem(board, features, bombs, symbols);
  }

  Cell Size() const { return GridDrawingSize(board); }
  TileGrid<Tile> Board() const { return Paint(board); }

  GLDFeatureLayer<Tile> Features() const {
    GLDFeatureLayer<Tile> layer{.featureLayers = {}, .tileBombData = bombs};
    for (const GridDrawing& drawing : features) {
      layer.featureLayers.push_back(Paint(drawing));
    }
    return layer;
  }

 private:
  TileGrid<Tile> Paint(const GridDrawing& drawing) const {
    TileGrid<Tile> grid;
    for (const auto& [cell, symbol] : ReadGridDrawing(drawing)) {
      grid.emplace(cell, tiles.at(symbol));
    }
    return grid;
  }
};

}  // namespace mm
