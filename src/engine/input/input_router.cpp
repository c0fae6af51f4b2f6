/*
 * Follows one pointer from press to release and tells the nodes concerned, and passes on wheel,
 * keys and text. A press picks the topmost touchable node; moving far enough offers a drag to it
 * and then to its ancestors. Handlers may destroy or disable nodes, so targets are held as
 * references and checked before each call.
 */
#include "engine/input/input_router.h"

#include <ranges>
#include <utility>

#include "engine/core/app.h"
#include "engine/scene/display.h"

namespace mm {
namespace {

// How far a press travels, in canvas units, before it may become a drag.
constexpr float kDragThreshold = 24;

}  // namespace

// Walks the draw order backwards, so the item drawn last, on top, wins. The point is taken into
// each item's own space, where the touch margin widens the rectangle.
Node* InputRouter::NodeAt(Vec2 point) const {
  DrawList& list = _touchOrder;
  list.Gather(_app.Stage());
  for (const DrawItem& item : list.Items() | std::views::reverse) {
    if (!item.node->_touchable || !item.takesInput) continue;
    const Vec2 local = item.transform.Inverse().Apply(point);
    if (item.rect.Grown(item.node->_touchMargin).Contains(local) &&
        !list.IsClippedAway(item, point)) {
      return item.node;
    }
  }
  return nullptr;
}

void InputRouter::MovePointerTo(Vec2 point) {
  _pointer.delta = point - _pointer.position;
  _pointer.position = point;
}

void InputRouter::Press(Vec2 point, bool byFinger) {
  // A press that is still held is ended first, so its node hears of a cancel rather than nothing.
  Cancel();
  _pointer = {.position = point, .pressPosition = point, .byFinger = byFinger};
  _isDown = true;
  _dragOffered = false;
  _pressed = NodeAt(point);
  _app.Guarded([&] {
    PointerPressed.Raise(_pointer);
    if (_pressed.IsAlive()) _pressed->OnPointerDown(_pointer);
  });
}

void InputRouter::Move(Vec2 point) {
  MovePointerTo(point);
  if (!_isDown) return;
  DropLostTargets();
  _app.Guarded([&] {
    // Measured straight from the press, not along the path: from (0, 0), a move to (10, 10) is
    // about 14 units and offers nothing, while (20, 20) is about 28 and does. The offer is made
    // once a press.
    if (!_dragOffered && glm::distance(point, _pointer.pressPosition) >= kDragThreshold)
      OfferDrag();
    if (_pressed.IsAlive()) _pressed->OnPointerMove(_pointer);
    if (_dragged.IsAlive()) _dragged->OnDrag(_pointer);
  });
}

void InputRouter::OfferDrag() {
  _dragOffered = true;
  // A node that destroyed itself earlier in this frame still exists, but takes nothing more.
  Node* taker = _pressed.IsAlive() ? _pressed.Get() : nullptr;
  while (taker && !taker->AcceptsDrag(_pointer.position - _pointer.pressPosition)) {
    taker = taker->Parent();
  }
  if (!taker) return;
  // When an ancestor takes the drag, the pressed node is cancelled and forgotten, so the release
  // will not count as a press on it.
  if (taker != _pressed.Get()) std::exchange(_pressed, {})->OnPointerCancel();
  _dragged = taker;
  taker->OnDragBegin(_pointer);
}

void InputRouter::Release(Vec2 point) {
  if (!_isDown) return;
  // Goes through the last stretch as a move, so a quick swipe without moves in between can still
  // become a drag.
  if (point != _pointer.position) Move(point);
  DropLostTargets();
  // The state is cleared before the handlers run, so a press that one of them starts is not wiped
  // afterwards.
  _isDown = false;
  const Ref<Node> pressed = std::exchange(_pressed, {});
  const Ref<Node> dragged = std::exchange(_dragged, {});
  _app.Guarded([&] {
    PointerReleased.Raise(_pointer);
    if (pressed.IsAlive()) pressed->OnPointerUp(_pointer);
    if (dragged.IsAlive()) dragged->OnDragEnd(_pointer);
  });
}

// A drag has no cancel of its own and ends as usual; `PointerReleased` is not raised.
void InputRouter::Cancel() {
  _isDown = false;
  const Ref<Node> pressed = std::exchange(_pressed, {});
  const Ref<Node> dragged = std::exchange(_dragged, {});
  _app.Guarded([&] {
    if (pressed.IsAlive()) pressed->OnPointerCancel();
    if (dragged.IsAlive()) dragged->OnDragEnd(_pointer);
  });
}

void InputRouter::DropLostTargets() {
  const auto isLost = [](const Ref<Node>& node) {
    return node.IsAlive() && !node->IsActiveInHierarchy();
  };
  _app.Guarded([&] {
    if (isLost(_pressed)) std::exchange(_pressed, {})->OnPointerCancel();
    if (isLost(_dragged)) std::exchange(_dragged, {})->OnDragEnd(_pointer);
  });
}

void InputRouter::Wheel(Vec2 notches) {
  _app.Guarded([&] {
    Node* node = NodeAt(_pointer.position);
    while (node && !node->OnWheel(notches))
      node = node->Parent();
  });
}

void InputRouter::PressKey(Key key) {
  _app.Guarded([&] {
    KeyPressed.Raise(key);
    if (key == Key::Escape && !_isDown) GoBack();
  });
}

void InputRouter::Type(const std::string& text) {
  _app.Guarded([&] { TextTyped.Raise(text); });
}

void InputRouter::GoBack() {
  DrawList list;
  list.Gather(_app.Stage());
  // One unit smaller on each side, so a cover that falls short by a rounding error still counts.
  const Rect screen = _app.Display().CanvasRect().Grown(-1);
  const DrawItem* cover = nullptr;
  for (const DrawItem& item : list.Items() | std::views::reverse) {
    if (!item.takesInput) continue;
    // Once an item covers the screen, only a back action on a node that contains this cover may
    // run; those of screens beneath it are passed over.
    if (item.node->_backAction && (!cover || cover->node->IsInside(*item.node))) {
      // Calls a copy, as the action may destroy the node that holds it.
      return std::function(item.node->_backAction)();
    }
    if (cover || !item.node->_touchable) continue;
    const Rect bounds = item.transform.Bounds(item.rect);
    if (bounds.Contains(screen.min) && bounds.Contains(screen.max)) cover = &item;
  }
}

}  // namespace mm
