#pragma once

#include "engine/scene/node.h"

namespace mm {

// An invisible rectangle that reports the raw pointer: a board's input, or a plain input blocker.
// A press on it is never taken over by a scroll view above.
class TouchArea : public Node {
 public:
  TouchArea() { SetTouchable(true); }

  Event<const PointerEvent&> Pressed;
  // Every motion while pressed, inside the area or not.
  Event<const PointerEvent&> Moved;
  Event<const PointerEvent&> Released;
  Event<> Cancelled;

 private:
  void OnPointerDown(const PointerEvent& event) override { Pressed.Raise(event); }
  void OnPointerMove(const PointerEvent& event) override { Moved.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { Released.Raise(event); }
  void OnPointerCancel() override { Cancelled.Raise(); }
  bool AcceptsDrag(Vec2) const override { return true; }
};

}  // namespace mm
