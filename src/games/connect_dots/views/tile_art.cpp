/*
 * Looks up the picture, link line and colour of a tile type in one constant table. The three
 * getters share ArtOf, so a type's whole look is kept in a single row.
 */
#include "games/connect_dots/views/tile_art.h"

#include <array>

namespace mm::connect_dots {
namespace {

struct TileArt {
  const char* sprite;
  // Types may share a line: the pinata row uses the pink one, the camera row the blue one.
  const char* line;
  // Tints the glow behind the dot.
  Color color;
};

// By EnumTileType.
constexpr std::array<TileArt, kTileTypeCount> kTileArt{{
    {"connect_dots/dot_yellow", "connect_dots/link_yellow", Color::Hex(0xFFCE2E)},
    {"connect_dots/dot_blue", "connect_dots/link_blue", Color::Hex(0x45B0FA)},
    {"connect_dots/dot_red", "connect_dots/link_red", Color::Hex(0xF54352)},
    {"connect_dots/dot_purple", "connect_dots/link_purple", Color::Hex(0x9D5EF7)},
    {"connect_dots/dot_pink", "connect_dots/link_pink", Color::Hex(0xFF96D0)},
    {"connect_dots/dot_green", "connect_dots/link_green", Color::Hex(0x52CB3B)},
    {"connect_dots/Pinata", "connect_dots/link_pink", Color::Hex(0xFF4FA3)},
    {"connect_dots/dot_multicolor", "connect_dots/link_multicolor", Color::Hex(0xFFF6FF)},
    {"connect_dots/Camera", "connect_dots/link_blue", Color::Hex(0x37D6C8)},
    {"connect_dots/gift_1", "connect_dots/link_yellow", Color::Hex(0xFFD23A)},
    {"connect_dots/dot_dark_blue", "connect_dots/link_dark_blue", Color::Hex(0x4A63F0)},
    {"connect_dots/dot_light_green", "connect_dots/link_light_green", Color::Hex(0xA8F5CA)},
}};

// The enum value is the row index, so rows must keep the enum's order. A std::array accepts too
// few rows and leaves the rest with null names, so a new type needs its row added by hand.
constexpr const TileArt& ArtOf(EnumTileType type) { return kTileArt[static_cast<size_t>(type)]; }

}  // namespace

Color get_color_from_id(EnumTileType type) { return ArtOf(type).color; }

Sprite get_sprite_from_id(EnumTileType type) { return ArtOf(type).sprite; }

Sprite get_line_sprite_from_id(EnumTileType type) { return ArtOf(type).line; }

}  // namespace mm::connect_dots
