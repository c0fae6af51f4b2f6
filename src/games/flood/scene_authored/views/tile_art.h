#pragma once

#include "engine/core/color.h"
#include "engine/draw/picture_library.h"
#include "games/common/cell_outline.h"
#include "games/flood/scene_authored/levels/level_data.h"

namespace mm::flood::scene_authored {

// Canvas units in one unit of the board's layout: the narrowest screen is about eleven of them
// wide.
inline constexpr float kUnit = 100;
// Board tiles and palette buttons stand this far apart, in units.
inline constexpr float kTilePitch = 1.14f;
inline constexpr float kButtonPitch = 1.3f;
// The side of a tile, and the thickness of its outlines, in canvas units.
inline constexpr float kTileSide = kTilePitch * kUnit;
inline constexpr float kOutlineWidth = 14;

// The places of a colour's sprite set.
enum class Place {
  Tile = 0,
  Button = 1,
  SelectedButton = 2,
  MarkedTile = 3,
  BottomCorner = 4,
  TopInnerCorner = 5,
  BottomEdge = 6,
  Edge = 7,
  TopCorner = 8,
  BottomInnerCorner = 9,
};

// The sprite of a colour's set, by its place.
Sprite SpriteOf(int tileIndex, Place place);
// The colour's sprite set for a piece of the shape's outline.
Place PlaceOf(OutlinePiece piece);
// The sprite of a piece of the board's outline.
Sprite BoardOutlineSprite(OutlinePiece piece);
Sprite BaseSprite();
Color TintOf(int tileIndex);
// "red", "orange"...: the name of a colour's sprite set.
std::string_view ColorName(int tileIndex);

// Where a piece lies on its tile, which is centred on its origin.
struct PiecePlacement {
  Vec2 at;
  Vec2 size;
  float rotation = 0;
};
PiecePlacement PlacementOf(OutlinePiece piece);
// The board's outline draws every side with the sprites of the top and the top right corner.
PiecePlacement BoardPlacementOf(OutlinePiece piece);

}  // namespace mm::flood::scene_authored
