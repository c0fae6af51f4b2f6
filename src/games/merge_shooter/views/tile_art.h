#pragma once

#include <string>

#include "games/merge_shooter/rules/board.h"

namespace mm::merge_shooter {

// The side of a cell, for which the pictures are drawn.
inline constexpr float kCellSize = 168;
// The face inside its cell.
inline constexpr float kTileSize = 150;

// The face of a tile: its number, the joker, the camera, or the x2 of a tile that carries a rocket.
std::string FaceOf(int number, TileType type);
std::string RocketPictureOf(TileType type);
std::string GlassPictureOf(int lives);

}  // namespace mm::merge_shooter
