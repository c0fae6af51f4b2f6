#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/draw/picture_library.h"
#include "games/connect_dots/rules/tile_type.h"

namespace mm::connect_dots {

// The inner and the outer glow of a charge on a dot of one colour.
struct ChargeColor {
  EnumTileType TileType;
  Color InerColor;
  Color OuterColor;
};

// What an effect of a charge shows: a picture in a colour.
struct ChargeMaterial {
  Sprite picture;
  Color color;
};

struct Effects {
  EnumTileType TileType;
  ChargeMaterial material;
};

// The charge's six effects, in the order in which a new colour reaches them.
enum class ChargeEffect {
  Effect_coreglow,
  Effect_coreglow_0,
  Effect_coreglow_1,
  Effect_coreglow_2,
  Effect_detalesbig,
  Effect_detalesbigglow,
};
inline constexpr int kChargeEffectCount = 6;

// One row for each plain dot colour; a special tile has none.
std::vector<ChargeColor> ChargeGlowColors();
// By `ChargeEffect`, one row for each plain dot colour.
std::array<std::vector<Effects>, kChargeEffectCount> ChargeEffectMaterials();

}  // namespace mm::connect_dots
