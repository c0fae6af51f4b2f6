/*
 * Builds the tables in which a charge looks up its colours: one of inner and outer glows, and for
 * each effect a list of tinted pictures. Both go through the same plain colours, so a type that
 * has a row in one list has it in the others.
 */
#include "games/connect_dots/views/charge_colors.h"

#include "engine/core/geometry.h"
#include "games/connect_dots/views/tile_art.h"

namespace mm::connect_dots {
namespace {

constexpr float kInnerWhiteness = 0.6f;

struct EffectLook {
  const char* picture;
  // How far the dot's colour goes towards white, and how opaque it is.
  float whiteness;
  float alpha;
};

// By `ChargeEffect`.
constexpr std::array<EffectLook, kChargeEffectCount> kEffectLooks{{
    {"kit/glow", 0.5f, 0.8f},
    {"kit/glow", 0, 0.6f},
    {"connect_dots/halo", 0, 1},
    {"kit/glow", 0.8f, 0.9f},
    {"kit/spark", 0.3f, 1},
    {"kit/glow", 0, 0.5f},
}};

// Walks the enum by value from 0, so the rows come in enum order and a type joins the tables as
// soon as it counts as plain.
std::vector<EnumTileType> PlainColors() {
  std::vector<EnumTileType> types;
  for (int type = 0; type < kTileTypeCount; ++type) {
    if (IsPlainColor(EnumTileType(type))) types.push_back(EnumTileType(type));
  }
  return types;
}

}  // namespace

std::vector<ChargeColor> ChargeGlowColors() {
  std::vector<ChargeColor> rows;
  for (const EnumTileType type : PlainColors()) {
    const Color color = get_color_from_id(type);
    rows.push_back({type, Lerp(color, kWhite, kInnerWhiteness), color});
  }
  return rows;
}

std::array<std::vector<Effects>, kChargeEffectCount> ChargeEffectMaterials() {
  std::array<std::vector<Effects>, kChargeEffectCount> lists;
  for (int effect = 0; effect < kChargeEffectCount; ++effect) {
    const EffectLook& look = kEffectLooks[effect];
    for (const EnumTileType type : PlainColors()) {
      // A whiteness of 0 keeps the dot's colour and 1 would be pure white. The alpha is set after
      // the mix, so it is exactly the look's own.
      const Color color = Lerp(get_color_from_id(type), kWhite, look.whiteness);
      lists[effect].push_back({type, {look.picture, color.WithAlpha(look.alpha)}});
    }
  }
  return lists;
}

}  // namespace mm::connect_dots
