#pragma once

#include <string>

#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"

namespace mm {

// Hands the pointer and the keys to the nodes.
class InputRouter {
 public:
  explicit InputRouter(App& app) : _app(app) {}

  // What the window, or a script, feeds in; points are global canvas units.
  void Press(Vec2 point, bool byFinger = false);
  void Move(Vec2 point);
  void Release(Vec2 point);
  void Cancel();
  void Wheel(Vec2 notches);
  void PressKey(Key key);
  void Type(const std::string& text);

  bool IsPointerDown() const { return _isDown; }
  Vec2 PointerPosition() const { return _pointer.position; }
  // The node that a press at that point would reach.
  Node* NodeAt(Vec2 point) const;

  // Every press and release, whatever lies under it, before the node hears of it.
  Event<const PointerEvent&> PointerPressed;
  Event<const PointerEvent&> PointerReleased;
  Event<Key> KeyPressed;
  Event<const std::string&> TextTyped;

 private:
  friend class App;
  void DropLostTargets();
  void OfferDrag();
  void GoBack();
  void MovePointerTo(Vec2 point);

  App& _app;
  PointerEvent _pointer;
  Ref<Node> _pressed;
  Ref<Node> _dragged;
  bool _isDown = false;
  bool _dragOffered = false;
  // Gathered afresh for each look-up, but kept with its memory: a finger held on a board looks
  // every frame, and a new list would grow to the board's hundreds of items each time.
  mutable DrawList _touchOrder;
};

}  // namespace mm
