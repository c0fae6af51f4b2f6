#pragma once

#include "engine/core/geometry.h"
#include "games/common/board_grid.h"
#include "games/flood/model/level_player_data.h"

namespace mm::flood {

// Where the board's cells lie, in the world units of the camera that frames it. Nine cells span
// the camera's width less a small margin, whatever the board's own width, so that every board
// shows its tiles at one size; the board is centred on its parent.
class BoardGeometry {
 public:
  static constexpr int kMaxBoardWidth = 9;
  static constexpr float kWidthMargin = 0.2f;

  // Without a level the tiles are one unit.
  BoardGeometry(const LevelPlayerData* level, float cameraHalfHeight, float cameraAspect);

  // One cell, in world units, as the level file gives it.
  Vec2 GetTileSize() const { return _tileSize; }
  // The scale that brings a tile of that size to the board's pitch.
  Vec2 GetTileLocalScale() const { return _scale; }
  Vec2 GetTileLocalPosition(Cell position) const { return _grid.PositionOf(position); }
  // Between cells too, for what travels from one to another.
  Vec2 GetTileLocalPosition(Vec2 position) const {
    return _grid.PositionOf({0, 0}) + position * _grid.cellSize;
  }
  const BoardGrid& Grid() const { return _grid; }

 private:
  Vec2 _tileSize{1};
  Vec2 _scale{1};
  BoardGrid _grid;
};

}  // namespace mm::flood
