/*
 * Makes the slot touchable and passes its pointer events to _input together with the piece
 * concerned. The piece is remembered in _pressed from press to release, so a drag stays with it
 * even if blockShape changes meanwhile.
 */
#include "games/block_placement/views/shape_container.h"

#include "games/block_placement/views/block_shape.h"
#include "kit/kit.h"

namespace mm::block_placement {

void ShapeContainer::Build() {
  SetSize(_size);
  SetTouchable(true);
  kit::Picture(*this, "block_placement/slot", {.width = _size.x, .height = _size.y});
}

void ShapeContainer::OnPointerDown(const PointerEvent& event) {
  _pressed = blockShape;
  if (_pressed && _pressed->IsActiveSelf()) _input.OnShapePressed(*_pressed, event.position);
}

void ShapeContainer::OnDragBegin(const PointerEvent& event) {
  if (_pressed) _input.OnShapeDragBegin(*_pressed, event.position);
}

void ShapeContainer::OnDrag(const PointerEvent& event) {
  if (_pressed) _input.OnShapeDragged(*_pressed, event.position);
}

void ShapeContainer::OnPointerUp(const PointerEvent& /*event*/) { OnPointerCancel(); }

void ShapeContainer::OnPointerCancel() {
  // Emptied before the call, so a release is reported once even if a cancel follows it.
  if (const Ref<BlockShape> pressed = std::exchange(_pressed, nullptr)) {
    _input.OnShapeReleased(*pressed);
  }
}

}  // namespace mm::block_placement
