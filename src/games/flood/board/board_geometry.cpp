/*
 * Derives one pitch from the camera's width and uses it for both the cell grid and the tile scale,
 * so that tiles fill their cells exactly.
 */
#include "games/flood/board/board_geometry.h"

namespace mm::flood {
namespace {

constexpr float kHundredths = 0.01f;

}  // namespace

BoardGeometry::BoardGeometry(const LevelPlayerData* level, float cameraHalfHeight,
                             float cameraAspect) {
  if (level) _tileSize = Vec2(level->TileSize.x, level->TileSize.y) * kHundredths;
  // A half height of 5 and an aspect of 0.56 give (5.6 - 0.2) / 9 = 0.6.
  const float pitch = (2 * cameraHalfHeight * cameraAspect - kWidthMargin) / kMaxBoardWidth;
  _scale = Vec2(pitch) / _tileSize;
  _grid = {.size = level ? level->GridSize : Cell{1, 1}, .cellSize = pitch};
}

}  // namespace mm::flood
