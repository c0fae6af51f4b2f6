#include "games/connect_dots/rules/tile_type.h"

#include <algorithm>
#include <array>

namespace mm::connect_dots {
namespace {

constexpr std::array<std::string_view, kTileTypeCount> kNames{
    "Yellow", "Blue",       "Red",    "Purple",  "Pink",     "Green",
    "Pinata", "Multicolor", "Camera", "GiftBox", "DarkBlue", "LightGreen"};

}  // namespace

std::optional<EnumTileType> ParseTileType(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<EnumTileType>(found - kNames.begin());
}

}  // namespace mm::connect_dots
