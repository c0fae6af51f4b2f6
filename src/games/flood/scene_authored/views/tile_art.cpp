/*
 * Maps colours and outline pieces to sprites, and works out where each piece lies on its tile. A
 * piece goes through PlaceOf to find its kind of sprite and through PlacementOf to find its
 * position, size and turn. The shape's outline has separate art for top and bottom. The board's
 * outline shares one sprite for both, so BoardPlacementOf adds the turns that this calls for.
 */
#include "games/flood/scene_authored/views/tile_art.h"

#include <fmt/format.h>
#include <array>

namespace mm::flood::scene_authored {
namespace {

using enum OutlinePiece;

// Indexed by tileIndex, as are the tints below, so both lists must keep the same order.
constexpr std::array<const char*, kSpriteCount> kColorNames{"red",   "orange", "yellow",
                                                            "green", "blue",   "purple"};
// Indexed by the number of a Place: Place::Edge is 7 and finds "edge". A new place needs its name
// at the matching position.
constexpr std::array<const char*, 10> kPlaceNames{
    "tile",        "button", "button_selected", "tile_marked",  "corner_bottom", "inner_top",
    "edge_bottom", "edge",   "corner_top",      "inner_bottom",
};
constexpr std::array<Color, kSpriteCount> kTints{
    Color::Hex(0xE8323F), Color::Hex(0xFF8A1F), Color::Hex(0xFFD21F),
    Color::Hex(0x35B42B), Color::Hex(0x2A86F0), Color::Hex(0x7B45E0),
};

constexpr float kHalf = kTileSide / 2;
constexpr float kBand = kOutlineWidth;
// A tile side of 114 less a band of 14 leaves 100. The edge then runs from -50 to 50 and stops
// where the corner squares, centred on 57 and 14 wide, begin.
constexpr float kEdgeLength = kTileSide - kBand;
// Pieces that meet reach a little into one another, so that their soft ends leave no seam.
constexpr float kSeamOverlap = 2;
// An end piece fills the 7 units between the short edge and the tile's side, plus the overlap: 9
// in all.
constexpr float kEndLength = kBand / 2 + kSeamOverlap;
// The middle of that gap: 57 - 3.5 = 53.5. The piece reaches from 49 to 58, and so overlaps a
// board edge that ends at 51.
constexpr float kEndMiddle = kHalf - kBand / 4;
// Turns that bring a piece drawn for the top, or for the top right corner, to its side.
constexpr float kToRight = -90;
constexpr float kToLeft = 90;

// Keeps the table lookups in range: the hole colour -1 reads as the first colour, and an index
// past the end as the last.
int Clamped(int tileIndex) { return std::clamp(tileIndex, 0, kSpriteCount - 1); }

}  // namespace

Sprite SpriteOf(int tileIndex, Place place) {
  return fmt::format("flood_scene_authored/{}/{}", kColorNames[Clamped(tileIndex)],
                     kPlaceNames[static_cast<size_t>(place)]);
}

Color TintOf(int tileIndex) { return kTints[Clamped(tileIndex)]; }

std::string_view ColorName(int tileIndex) { return kColorNames[Clamped(tileIndex)]; }

Place PlaceOf(OutlinePiece piece) {
  switch (piece) {
    case border_bot_left:
    case border_bot_right:
      return Place::BottomCorner;
    case border_top_left_inv:
    case border_top_right_inv:
      return Place::TopInnerCorner;
    case border_bot:
    case border_bot_l:
    case border_bot_r:
      return Place::BottomEdge;
    case border_top_left:
    case border_top_right:
      return Place::TopCorner;
    case border_bot_left_inv:
    case border_bot_right_inv:
      return Place::BottomInnerCorner;
    // The top and both upright sides, with their end pieces, share one sprite; PlacementOf turns
    // it for the uprights.
    default:
      return Place::Edge;
  }
}

// Top and bottom fall together here, so these sprites need the turns of BoardPlacementOf and not
// those of PlacementOf alone.
Sprite BoardOutlineSprite(OutlinePiece piece) {
  switch (PlaceOf(piece)) {
    case Place::TopCorner:
    case Place::BottomCorner:
      return "flood_scene_authored/board/corner";
    case Place::TopInnerCorner:
    case Place::BottomInnerCorner:
      return "flood_scene_authored/board/inner";
    default:
      return "flood_scene_authored/board/edge";
  }
}

Sprite BaseSprite() { return "flood_scene_authored/board/base"; }

// Positions count from the tile's centre with up as positive. Sizes are given before the turn, so
// an upright side is also long in x and thin in y, and the quarter turn stands it up.
PiecePlacement PlacementOf(OutlinePiece piece) {
  // The shape's edges run the tile's whole side, since its outline never shows the edge ends
  // that close the gaps between the board's shorter ones.
  const Vec2 edge{kTileSide + kSeamOverlap, kBand};
  const Vec2 end{kEndLength, kBand};
  const Vec2 square{kBand, kBand};
  switch (piece) {
    case border_top:
      return {{0, kHalf}, edge};
    case border_bot:
      return {{0, -kHalf}, edge};
    case border_right:
      return {{kHalf, 0}, edge, kToRight};
    case border_left:
      return {{-kHalf, 0}, edge, kToLeft};
    case border_top_l:
      return {{-kEndMiddle, kHalf}, end};
    case border_top_r:
      return {{kEndMiddle, kHalf}, end};
    case border_bot_l:
      return {{-kEndMiddle, -kHalf}, end};
    case border_bot_r:
      return {{kEndMiddle, -kHalf}, end};
    case border_right_t:
      return {{kHalf, kEndMiddle}, end, kToRight};
    case border_right_b:
      return {{kHalf, -kEndMiddle}, end, kToRight};
    case border_left_t:
      return {{-kHalf, kEndMiddle}, end, kToLeft};
    case border_left_b:
      return {{-kHalf, -kEndMiddle}, end, kToLeft};
    // The corners are drawn for the right; a quarter turn takes them to the left.
    case border_top_right:
      return {{kHalf, kHalf}, square};
    case border_top_left:
      return {{-kHalf, kHalf}, square, kToLeft};
    case border_bot_right:
      return {{kHalf, -kHalf}, square};
    case border_bot_left:
      // The shape's bottom corner is drawn for the right, so a turn of -90 brings it to the bottom
      // left.
      return {{-kHalf, -kHalf}, square, kToRight};
    case border_top_right_inv:
      return {{kHalf, kHalf}, square};
    case border_top_left_inv:
      return {{-kHalf, kHalf}, square};
    case border_bot_right_inv:
      return {{kHalf, -kHalf}, square};
    case border_bot_left_inv:
      return {{-kHalf, -kHalf}, square};
  }
  return {};
}

PiecePlacement BoardPlacementOf(OutlinePiece piece) {
  constexpr float kUpsideDown = 180;
  PiecePlacement placement = PlacementOf(piece);
  const bool isEdge =
      piece == border_top || piece == border_bot || piece == border_left || piece == border_right;
  // Just the four whole sides are shortened, from 116 to 102; the end pieces keep their length and
  // close the gaps that this leaves.
  if (isEdge) placement.size.x = kEdgeLength + kSeamOverlap;
  if (PlaceOf(piece) == Place::BottomEdge) placement.rotation += kUpsideDown;
  // Added to the turn that is there already. The bottom right corner goes from 0 to -90, and the
  // bottom left from -90 to -180, which carries a top right corner to the opposite one.
  if (PlaceOf(piece) == Place::BottomCorner) placement.rotation += kToRight;
  return placement;
}

}  // namespace mm::flood::scene_authored
