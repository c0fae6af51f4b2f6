/*
 * Turns a tile's number and type, or a glass's lives, into the name of the picture to show. The
 * board and tile views ask here whenever what they show changes, so the naming scheme stays in one
 * place.
 */
#include "games/merge_shooter/views/tile_art.h"

#include <fmt/format.h>

#include <array>

namespace mm::merge_shooter {

// The order of the tests decides: a rocket shows x2 whatever its number, and a camera is known by
// its type or its number. What is left and is no tile number is a joker.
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
    // Types without a case also end here, so callers check first that the tile is a rocket.
    default:
      return "merge_shooter/rocket_all";
  }
}

namespace {

// By face: the twelve numbers, the joker, the camera.
constexpr std::array<Color, kFaceCount> kTrailColors{{
    {1, 0.76f, 0.12f, 1},
    {1, 0.54f, 0.12f, 1},
    {0.94f, 0.27f, 0.25f, 1},
    {0.93f, 0.23f, 0.58f, 1},
    {0.44f, 0.24f, 0.88f, 1},
    {0.16f, 0.53f, 0.94f, 1},
    {0.12f, 0.72f, 0.6f, 1},
    {0.22f, 0.69f, 0.17f, 1},
    {0.2f, 0.22f, 0.69f, 1},
    {0.6f, 0.16f, 0.66f, 1},
    {0.88f, 0.6f, 0, 1},
    {0.14f, 0.14f, 0.23f, 1},
    {1, 1, 1, 1},
    {0.66f, 0.61f, 0.88f, 1},
}};

}  // namespace

Color TrailColorOf(int number) { return kTrailColors[FaceOf(number)]; }

std::string GlassPictureOf(int lives) { return fmt::format("merge_shooter/glass_{}", lives); }

}  // namespace mm::merge_shooter
