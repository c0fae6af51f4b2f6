#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "hosting/features/cell.h"

namespace mm {

// Where the square cells of a board lie in the board view's own space: the grid is centred on the
// view's origin, column 0 at the left and row 0 at the bottom.
struct BoardGrid {
  Cell size;
  float cellSize;

  Vec2 Size() const { return Vec2(size.x, size.y) * cellSize; }
  // The middle of the cell.
  Vec2 PositionOf(Cell cell) const {
    return (Vec2(cell.x, cell.y) + 0.5f) * cellSize - Size() / 2.f;
  }
  // A point in cells, from the middle of cell (0, 0).
  Vec2 InCells(Vec2 point) const { return (point - PositionOf({0, 0})) / cellSize; }
  // The cell whose middle is nearest; it may lie outside the board.
  Cell NearestCell(Vec2 point) const;
  // The grid with the outline of its frame.
  Rect Framed() const;
};

}  // namespace mm
