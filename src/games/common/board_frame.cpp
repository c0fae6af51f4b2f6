#include "games/common/board_frame.h"

#include <array>

#include "games/common/board_piece.h"
#include "kit/basics.h"

namespace mm {
namespace {

// The pictures are drawn for cells of this size.
constexpr float kArtCell = 168;
// Neighbouring pictures overlap a little, so that no seam shows between them at any scale.
constexpr float kOverlap = 2;

struct Shape {
  const char* sprite;
  Vec2 size;
};

constexpr Shape kSide{"board_frame/edge", {88 + kOverlap, 32}};
constexpr Shape kEnd{"board_frame/edge", {40 + kOverlap, 32}};
constexpr Shape kCorner{"board_frame/corner", {68, 68}};
constexpr Shape kExternalCorner{"board_frame/inner_corner", {44, 44}};

struct PartLook {
  Shape shape;
  Vec2 at;
  float rotation;
};

// By BoardPiece::EnumDirection.
constexpr std::array<PartLook, 20> kParts{{
    {kSide, {0, 96}, 0},
    {kSide, {0, -96}, 180},
    {kSide, {-96, 0}, 90},
    {kSide, {96, 0}, 270},
    {kEnd, {-64, 96}, 0},
    {kEnd, {64, 96}, 0},
    {kEnd, {-64, -96}, 180},
    {kEnd, {64, -96}, 180},
    {kEnd, {-96, 64}, 90},
    {kEnd, {-96, -64}, 90},
    {kEnd, {96, 64}, 270},
    {kEnd, {96, -64}, 270},
    {kCorner, {-78, 78}, 0},
    {kCorner, {78, 78}, 270},
    {kCorner, {-78, -78}, 90},
    {kCorner, {78, -78}, 180},
    {kExternalCorner, {66, -102}, 180},
    {kExternalCorner, {-66, 102}, 0},
    {kExternalCorner, {66, 102}, 90},
    {kExternalCorner, {-66, -102}, 270},
}};

Vec2 CenterOf(Cell cell) { return Vec2(cell.x, cell.y) * kArtCell; }

void AddShape(Node& parent, const Shape& shape, Vec2 at, float rotation) {
  kit::Picture(parent, shape.sprite,
               {.at = at, .width = shape.size.x, .height = shape.size.y, .rotation = rotation})
      .SetFit(ImageFit::Stretch);
}

}  // namespace

void BoardFrame::Build() {
  Node& art = kit::Group(*this, {.scale = _cellSize / kArtCell});
  // Each cell is one opaque picture of the floor with the cell on it, rather than the cell drawn
  // over a square of floor: on a software renderer the floor under the cells was a fifth of the
  // board's pixels. The outline's parts lie only on the floor around the cells, so they may come
  // after.
  for (const Cell cell : _cells) {
    AddShape(art, {"board_frame/floor_cell", Vec2(kArtCell + kOverlap)}, CenterOf(cell), 0);
  }
  for (const Cell cell : _cells) {
    for (const BoardPiece::EnumDirection direction : PieceOf(cell, _cells).activeDirections) {
      const PartLook& part = kParts[static_cast<size_t>(direction)];
      AddShape(art, part.shape, CenterOf(cell) + part.at, part.rotation);
    }
  }
}

}  // namespace mm
