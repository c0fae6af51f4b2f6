#pragma once

#include "games/flood/model/tile_library.h"

namespace mm::flood {

// The game's colours, in the order of `kTileColorNames`, with their shades and the pictures drawn
// in each: the tile's icon, its portal, its four painters and their frames.
TileLibrary GameTileLibrary();

// The pictures that every tile shares.
namespace tile_art {
inline constexpr const char* kTileBase = "flood/tile_base";
// Frames of a painter's colour animation, per painter and colour.
inline constexpr int kPainterColorFrames = 3;
}  // namespace tile_art

}  // namespace mm::flood
