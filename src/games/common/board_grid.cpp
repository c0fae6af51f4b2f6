/*
 * Rounds a point, measured in cells, to the nearest cell, and widens the grid's rectangle by its
 * frame's margin.
 */
#include "games/common/board_grid.h"

#include "games/common/board_frame.h"

namespace mm {

Cell BoardGrid::NearestCell(Vec2 point) const {
  const Vec2 nearest = glm::round(InCells(point));
  return {static_cast<int>(nearest.x), static_cast<int>(nearest.y)};
}

Rect BoardGrid::Framed() const {
  return Rect::Around({0, 0}, Size()).Grown(BoardFrame::kMargin * cellSize);
}

}  // namespace mm
