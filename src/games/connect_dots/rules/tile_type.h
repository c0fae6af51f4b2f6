#pragma once

#include <optional>
#include <string_view>

namespace mm::connect_dots {

// What a tile is. For a dot the same number is its colour index.
enum class EnumTileType {
  Yellow = 0,
  Blue = 1,
  Red = 2,
  Purple = 3,
  Pink = 4,
  Green = 5,
  Pinata = 6,
  Multicolor = 7,
  Camera = 8,
  GiftBox = 9,
  DarkBlue = 10,
  LightGreen = 11,
};

inline constexpr int kTileTypeCount = 12;

constexpr bool IsPlainColor(EnumTileType type) {
  return type < EnumTileType::Pinata || type > EnumTileType::GiftBox;
}

// Level files spell a type as it is named above.
std::optional<EnumTileType> ParseTileType(std::string_view name);

}  // namespace mm::connect_dots
