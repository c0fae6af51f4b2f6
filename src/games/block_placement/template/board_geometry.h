#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "games/block_placement/template/mode_settings.h"
#include "hosting/features/cell.h"

namespace mm::block_placement::Orvane {

// Where the cells of the board lie in the board's own space, centred on its origin with y up.
// Neighbouring cells are `blockSize` + 10 apart, and 4 more across the edge of a box.
struct BoardGeometry {
  static constexpr float kCellGap = 10;
  static constexpr float kBoxGap = 14;

  int side = 9;
  int subGridSize = 3;
  float blockSize = 100;
  float blockSpace = 4.7692f;
  float subGridSpace = 24.923f;
  float boardGridThickness = 28;

  static BoardGeometry Of(const GameModeSettings& mode);

  // The width of the cells with their gaps, and with the frame.
  float GetGridSizeWithoutBorder() const;
  float GetGridSize() const { return GetGridSizeWithoutBorder() + boardGridThickness; }
  float GetStartPointX() const { return -(GetGridSizeWithoutBorder() * 0.5f - blockSize * 0.5f); }
  float GetStartPointY() const { return GetGridSizeWithoutBorder() * 0.5f - blockSize * 0.5f; }

  // The middle of a cell; row 0 is the top row.
  Vec2 CellCentre(Cell cell) const;
  // The cell whose square holds the point; none in the gaps and off the board.
  std::optional<Cell> CellAt(Vec2 point) const;
  // Shade 1 or 2 of the checkerboard of boxes.
  bool IsAlternateSubGrid(int rowId, int columnId) const;

 private:
  float Offset(int index) const;
};

}  // namespace mm::block_placement::Orvane
