#pragma once

#include <string>

#include "engine/core/color.h"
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
// The colour of the trail behind a flying shot: every number, and the joker of a joker or rocket.
Color TrailColorOf(int number);

}  // namespace mm::merge_shooter
