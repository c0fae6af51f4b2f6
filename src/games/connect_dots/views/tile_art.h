#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/draw/picture_library.h"
#include "games/connect_dots/rules/tile_type.h"
#include "hosting/features/cell.h"

namespace mm::connect_dots {

// The board's own units, before it is fitted to the screen. The art is drawn in them.
inline constexpr float kWorldUnit = 240;
inline constexpr float DISTANCE_BW_DOTS = 0.7f * kWorldUnit;

inline Vec2 ToVec(Cell cell) { return {cell.x, cell.y}; }

// The colour of a type's links, bursts and glows.
Color get_color_from_id(EnumTileType type);
// Its picture, on the board and as a goal.
Sprite get_sprite_from_id(EnumTileType type);
// The picture of a link of its chain.
Sprite get_line_sprite_from_id(EnumTileType type);

}  // namespace mm::connect_dots
