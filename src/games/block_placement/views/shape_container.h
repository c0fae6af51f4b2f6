#pragma once

#include "engine/scene/node.h"

namespace mm::block_placement {

class BlockShape;

// What a slot hands on of the pointer.
class ShapeInput {
 public:
  virtual ~ShapeInput() = default;
  virtual void OnShapePressed(BlockShape& shape, Vec2 point) = 0;
  virtual void OnShapeDragBegin(BlockShape& shape, Vec2 point) = 0;
  virtual void OnShapeDragged(BlockShape& shape, Vec2 point) = 0;
  virtual void OnShapeReleased(BlockShape& shape) = 0;
};

// One of the three slots under the board. The whole slot takes the finger for its piece, so that
// a small piece is as easy to pick up as a large one.
class ShapeContainer : public Node {
 public:
  ShapeContainer(ShapeInput& input, Vec2 size) : _input(input), _size(size) {}

  Ref<BlockShape> blockShape;

 private:
  void Build() override;
  void OnPointerDown(const PointerEvent& event) override;
  bool AcceptsDrag(Vec2 /*travel*/) const override { return true; }
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerCancel() override;

  ShapeInput& _input;
  const Vec2 _size;
  // The piece that the press took, which a refill cannot swap under the finger.
  Ref<BlockShape> _pressed;
};

}  // namespace mm::block_placement
