#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/matching/common/board_space.h"

namespace mm::matching {

// The spacing of a layout's painted cells on the board.
struct LayoutPitch {
  float column = 1.1f;
  float row = 1.1f * 0.9f;
  float layer = 0.2f;
};

// One painted grid of a layered layout: its layer number and its own shift on the board, in board
// units (its y becomes the board's z).
struct LayoutGrid {
  int layer = 0;
  Vec2 offset{0};
};

// Where the cell (column, row) of a grid lies on the board.
inline Vec3 CellPosition(const LayoutPitch& pitch, const LayoutGrid& grid, int column, int row) {
  return {pitch.column * column + grid.offset.x, pitch.layer * grid.layer,
          pitch.row * row + grid.offset.y};
}

// Why a list of grids cannot be stacked, or nothing when it can: the layers come in order from
// 0 without gaps, each grid's layer at most the number of layers before it.
std::optional<std::string> LayerOrderFault(const std::vector<LayoutGrid>& grids);

}  // namespace mm::matching
