#pragma once

#include <string>
#include <vector>

#include "games/common/level_layout.h"

namespace mm::tile_match {

// The icons that tiles can carry; an icon is an index into the game's icon pictures.
inline constexpr int kIconCount = 20;
// A grid with this in its name is left out of the board, as a designer's scratch layer.
inline constexpr std::string_view kIgnoredGrid = "[IGNORE]";

// What a painted cell gives its tile. On the board drawing a cell carries its icon, whether it is
// a mystery tile and its glass; on the feature drawings, a curtain or a bomb.
struct TileCell {
  int tileIndex = 0;
  bool isMystery = false;
  int glassAmount = 0;
  bool hasCurtain = false;
  bool hasBomb = false;

  void Fields(JsonFields& f) {
    f("icon", tileIndex);
    f("mystery", isMystery);
    f("glass", glassAmount);
    f("curtain", hasCurtain);
    f("bomb", hasBomb);
  }
};

// One layer of tiles: its height in the stack and its own shift on the board, in board units.
struct TileGridData {
  std::string name;
  int layer = 0;
  float offsetX = 0;
  float offsetY = 0;
  LevelLayout<TileCell> layout;

  void Fields(JsonFields& f) {
    f("name", name);
    f("layer", layer);
    f("offsetX", offsetX);
    f("offsetY", offsetY);
    layout.Fields(f);
  }

  bool Ignored() const { return name.find(kIgnoredGrid) != std::string::npos; }
};

// One board of a level: its grids, the lowest layer first.
struct TilePart {
  std::vector<TileGridData> grids;

  void Fields(JsonFields& f) { f("grids", grids); }

  // The grids that make the board.
  std::vector<const TileGridData*> Played() const;
  std::string Problem() const;
};

// One level file: a board, or two played one after the other, and the colours of each icon's
// burst when it clears.
struct TileLevel {
  std::vector<TilePart> parts;
  std::vector<int> tileColors;

  void Fields(JsonFields& f) {
    f("parts", parts);
    f("tileColors", tileColors);
  }

  // Empty for a level that can be built and played out.
  std::string Problem() const;
};

}  // namespace mm::tile_match
