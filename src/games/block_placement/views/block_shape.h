#pragma once

#include <vector>

#include "engine/draw/image.h"
#include "games/block_placement/template/shape.h"
#include "games/block_placement/template/shape_press.h"

namespace mm::block_placement {

// An offered piece: its tiles laid out on the piece's grid, upright whatever its turn. It follows
// the finger while it is dragged; at rest it sits small in the middle of its slot.
class BlockShape : public Node {
 public:
  // A quarter turn runs −90° in 0.2 s, and the piece takes no tap for 0.4 s.
  static constexpr float kTurnSeconds = 0.2f;
  static constexpr float kTurnLockSeconds = 0.4f;

  BlockShape(int shapeIndex, Orvane::Shape shape, Sprite sprite, Orvane::ShapeSlot slot,
             float blockSize, float blockSpace, Vec2 room)
      : shapeIndex(shapeIndex),
        shape(std::move(shape)),
        thisBlockSprite(std::move(sprite)),
        slot(slot),
        _blockSize(blockSize),
        _blockSpace(blockSpace),
        _room(room) {}

  // The global middles of the tiles in tile order: left to right, each column from the top, with
  // the shape's own tile of each.
  struct Tile {
    Vec2 globalPosition;
    Cell shapeTile;
  };
  std::vector<Tile> TilesInOrder() const;
  // The tiles' look while their landing would complete a line.
  void ShowCompleting(const std::vector<Cell>& shapeTiles);
  void StopHighlightShape();
  void ChangeTileGlow(bool on);

  // Back into the middle of the slot, small.
  void ResetShape(float inactiveScale);
  // The scale at rest: `inactiveScale`, or less for a piece too long for its slot.
  float RestScale(float inactiveScale) const;
  // Turns by −90° and then goes back into its slot; false while a turn still runs.
  bool ResetShapeWithAddRotation(float inactiveScale);

  const int shapeIndex;
  Orvane::Shape shape;
  const Sprite thisBlockSprite;
  const Orvane::ShapeSlot slot;
  Orvane::ShapePress press{slot};
  bool canRotate = true;
  // Set by the supply from the shape's row.
  bool isAdvanceShape = false;
  std::string spriteTag = Orvane::kStandardSpriteTag;
  // The piece's turn about the view axis in degrees, 0 to 270, as a saved game keeps it. The tiles
  // are laid out turned, so the node itself stands upright.
  float shapeRotation = 0;

 private:
  void Build() override;
  void PrepareBlockShape();
  Task<> Turn(float inactiveScale);

  const float _blockSize;
  const float _blockSpace;
  // What the slot leaves for a piece at rest.
  const Vec2 _room;
  struct TileView {
    Cell shapeTile;
    Ref<Node> node;
    Ref<Image> front;
    Ref<Image> glow;
  };
  std::vector<TileView> activeBlocks;
  bool isHighlighting = false;
  Task<> _turning;
};

}  // namespace mm::block_placement
