#include "games/merge_shooter/views/tile_art.h"

#include <fmt/format.h>

namespace mm::merge_shooter {

std::string FaceOf(int number, TileType type) {
  if (type >= TileType::RocketHorizontal) return "merge_shooter/tile_x2";
  if (type == TileType::Camera || number == kCameraNumber) return "merge_shooter/tile_camera";
  if (!IsTileNumber(number)) return "merge_shooter/tile_joker";
  return fmt::format("merge_shooter/tile_{}", number);
}

std::string RocketPictureOf(TileType type) {
  switch (type) {
    case TileType::RocketHorizontal:
      return "merge_shooter/rocket_horizontal";
    case TileType::RocketVertical:
      return "merge_shooter/rocket_vertical";
    default:
      return "merge_shooter/rocket_all";
  }
}

std::string GlassPictureOf(int lives) { return fmt::format("merge_shooter/glass_{}", lives); }

}  // namespace mm::merge_shooter
