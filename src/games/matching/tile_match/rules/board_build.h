#pragma once

#include <optional>
#include <vector>

#include "games/matching/common/board_space.h"
#include "games/matching/tile_match/levels/level_data.h"

namespace mm::tile_match {

inline constexpr int kNoCurtain = -1;
inline constexpr int kCurtainOpen = 0;
inline constexpr int kCurtainClosed = 1;
inline constexpr int kNoBomb = -1;

// A tile as the board is built: what it shows and where it lies, in the board's own space.
struct BuiltTile {
  int tileIndex = 0;
  bool isMystery = false;
  int glassCount = 0;
  int curtainState = kNoCurtain;
  int bombAmount = kNoBomb;
  int layer = 0;
  matching::Vec3 position{0};
  // Steps of three, so that a tile's parts can be drawn between its own order and the next.
  int sortOrder = 0;
};

// A built board: its tiles in the order they were made (grid by grid, each from its lowest row
// up and each row from the left), the tiles of each layer, and the tiles at the board's edges.
struct BuiltBoard {
  std::vector<BuiltTile> tiles;
  std::vector<std::vector<int>> layers;
  std::optional<int> leftMost, rightMost, topMost, bottomMost;
};

// The draw orders that the tiles at these positions get, by their depth.
std::vector<int> SortOrders(const std::vector<matching::Vec3>& positions);

// Builds one part of a level whose grids are sound.
BuiltBoard BuildBoard(const TilePart& part);

}  // namespace mm::tile_match
