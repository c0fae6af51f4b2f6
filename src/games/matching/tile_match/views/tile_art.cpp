#include "games/matching/tile_match/views/tile_art.h"

#include <fmt/format.h>

#include <array>

#include "games/matching/tile_match/levels/level_data.h"

namespace mm::tile_match {
namespace {

// In the order of the icons in art/pictures/tile_match/pictures.json.
constexpr std::array<Color, kIconCount> kParticleColors{{
    Color::Hex(0xEE3B4E),  // apple
    Color::Hex(0xFFE45C),  // lemon
    Color::Hex(0x9B6BFF),  // grapes
    Color::Hex(0x7CC242),  // kiwi
    Color::Hex(0xFF9A2E),  // tangerine
    Color::Hex(0x62D0FF),  // gem
    Color::Hex(0xFF86C8),  // doughnut
    Color::Hex(0xFF5468),  // strawberry
    Color::Hex(0xFFB3D9),  // blossom
    Color::Hex(0x35B42B),  // clover
    Color::Hex(0xFFD21F),  // star
    Color::Hex(0xFF4060),  // balloon
    Color::Hex(0xE0583A),  // mushroom
    Color::Hex(0x2A86F0),  // fish
    Color::Hex(0x4FB8F0),  // butterfly
    Color::Hex(0xFFC83A),  // corn
    Color::Hex(0x5BD06A),  // melon
    Color::Hex(0xEE3A93),  // gift
    Color::Hex(0xC49BFF),  // cupcake
    Color::Hex(0xFFAA1F),  // sunflower
}};

}  // namespace

Sprite IconSprite(int tileIndex) { return fmt::format("tile_match/icon_{}", tileIndex); }

Color ParticleColor(int tileIndex) {
  return tileIndex >= 0 && tileIndex < kIconCount ? kParticleColors[tileIndex] : kWhite;
}

}  // namespace mm::tile_match
