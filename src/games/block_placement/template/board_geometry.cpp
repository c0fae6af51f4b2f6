/*
 * Converts between cells and points in the board's space. Positions are measured from the centre
 * of the top left cell; y points up while rows count down, so row offsets are subtracted. CellAt
 * reverses CellCentre by guessing a cell and testing it and its neighbours.
 */
#include "games/block_placement/template/board_geometry.h"

#include <cmath>

namespace mm::block_placement::Orvane {
namespace {

constexpr int kDefaultSubGridSize = 3;

}  // namespace

BoardGeometry BoardGeometry::Of(const GameModeSettings& mode) {
  return {.side = mode.boardSize,
          .subGridSize = mode.subGridSize == 0 ? kDefaultSubGridSize : mode.subGridSize,
          .blockSize = mode.blockSize,
          .blockSpace = mode.blockSpace,
          .subGridSpace = mode.subGridSpace,
          .boardGridThickness = mode.boardGridThickness};
}

// With the defaults 900 + 38.15 + 49.85 is about 988, which equals Offset(8) = 888 plus one block.
// The cells sit centred because the two agree.
float BoardGeometry::GetGridSizeWithoutBorder() const {
  const int boxes = side / subGridSize;
  return side * blockSize + blockSpace * (side - 1) + subGridSpace * (boxes - 1);
}

// Index 4 gives 4 × 110 + 1 × 4 = 444.
float BoardGeometry::Offset(int index) const {
  return index * (blockSize + kCellGap) + index / subGridSize * (kBoxGap - kCellGap);
}

Vec2 BoardGeometry::CellCentre(Cell cell) const {
  return {GetStartPointX() + Offset(cell.x), GetStartPointY() - Offset(cell.y)};
}

std::optional<Cell> BoardGeometry::CellAt(Vec2 point) const {
  const float pitch = blockSize + kCellGap;
  const Cell guess{static_cast<int>(std::lround((point.x - GetStartPointX()) / pitch)),
                   static_cast<int>(std::lround((GetStartPointY() - point.y) / pitch))};
  // The guess ignores the extra box gaps. The right edge of column 8 lies at 938, and 938 / 110
  // rounds to 9, so the neighbours must be tried too.
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Cell cell = guess + Cell{dx, dy};
      if (cell.x < 0 || cell.y < 0 || cell.x >= side || cell.y >= side) continue;
      const Vec2 away = glm::abs(point - CellCentre(cell));
      if (away.x <= blockSize / 2 && away.y <= blockSize / 2) return cell;
    }
  }
  return std::nullopt;
}

bool BoardGeometry::IsAlternateSubGrid(int rowId, int columnId) const {
  const int perRow = side / subGridSize;
  const int box = perRow * (rowId / subGridSize) + columnId / subGridSize;
  const bool oddBoxRow = (rowId / subGridSize) % 2 == 1;
  // With an even number of boxes per row, each row would start on the same shade, so odd box rows
  // are flipped.
  return perRow % 2 == 0 && oddBoxRow ? box % 2 == 1 : box % 2 == 0;
}

}  // namespace mm::block_placement::Orvane
