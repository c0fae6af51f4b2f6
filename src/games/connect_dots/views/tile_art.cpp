#include "games/connect_dots/views/tile_art.h"

#include <array>

namespace mm::connect_dots {
namespace {

struct TileArt {
  const char* sprite;
  Color color;
};

// By EnumTileType.
constexpr std::array<TileArt, kTileTypeCount> kTileArt{{
    {"connect_dots/dot_yellow", Color::Hex(0xFFCE2E)},
    {"connect_dots/dot_blue", Color::Hex(0x45B0FA)},
    {"connect_dots/dot_red", Color::Hex(0xF54352)},
    {"connect_dots/dot_purple", Color::Hex(0x9D5EF7)},
    {"connect_dots/dot_pink", Color::Hex(0xFF96D0)},
    {"connect_dots/dot_green", Color::Hex(0x52CB3B)},
    {"connect_dots/Pinata", Color::Hex(0xFF4FA3)},
    {"connect_dots/dot_multicolor", Color::Hex(0xFFF6FF)},
    {"connect_dots/Camera", Color::Hex(0x37D6C8)},
    {"connect_dots/gift_1", Color::Hex(0xFFD23A)},
    {"connect_dots/dot_dark_blue", Color::Hex(0x4A63F0)},
    {"connect_dots/dot_light_green", Color::Hex(0xA8F5CA)},
}};

}  // namespace

Color get_color_from_id(EnumTileType type) { return kTileArt[static_cast<size_t>(type)].color; }

Sprite get_sprite_from_id(EnumTileType type) { return kTileArt[static_cast<size_t>(type)].sprite; }

}  // namespace mm::connect_dots
