#pragma once

#include "engine/core/color.h"
#include "engine/draw/picture_library.h"

namespace mm::tile_match {

// The side of a tile's face on the canvas at scale 1; a board unit is as long.
inline constexpr float kTileSide = 120;

Sprite IconSprite(int tileIndex);
// The colour of the burst when a tile of that icon clears.
Color ParticleColor(int tileIndex);
// The tint of a tile that others cover.
inline constexpr Color kCoveredTint{173 / 255.f, 205 / 255.f, 1.f, 1.f};

}  // namespace mm::tile_match
