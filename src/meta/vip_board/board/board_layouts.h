#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "meta/vip_board/board/board_tile_warehouse.h"

namespace mm {

// Where a board's tiles and decorations stand, in world units: one step along a way moves a tile's
// width across and half of it up or down, so that the ring reads as a floor seen from above.
struct BoardLayout {
  struct Tile {
    Vec2 position;
    BoardTileWarehouse::DirectionEnum direction;
  };

  std::vector<Tile> tiles;
  // The cash gun, the VIP stand and the gift bag, inside the ring.
  std::vector<Vec2> decorations;
  // What the floor under the ring covers; the camera keeps within its width.
  Rect floor;
};

inline constexpr int kLayoutCount = 3;
inline constexpr int kFirstLayout = 1;

// The layout of a board id from 1 to kLayoutCount; empty for any other.
BoardLayout LayoutOfBoard(int boardId);

}  // namespace mm

namespace mm {

// The board's world unit in canvas units, for what a tile or the ball draws in canvas units.
inline constexpr float kCanvasPerWorldUnit = 120;

}  // namespace mm
