/*
 * Turns the name of a tile type into its value through one fixed table.
 */
#include "games/connect_dots/rules/tile_type.h"

#include "engine/core/enum_names.h"

namespace mm::connect_dots {
namespace {

// The order has to match the enum's numbers: Camera is 8 and stands at index 8.
constexpr EnumNames<EnumTileType, kTileTypeCount> kNames{{"Yellow", "Blue", "Red", "Purple", "Pink",
                                                          "Green", "Pinata", "Multicolor", "Camera",
                                                          "GiftBox", "DarkBlue", "LightGreen"}};

}  // namespace

std::optional<EnumTileType> ParseTileType(std::string_view name) { return kNames.Parse(name); }

}  // namespace mm::connect_dots
