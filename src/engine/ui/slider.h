#pragma once

#include "engine/scene/node.h"

namespace mm {

// A value from 0 to 1 that the pointer sets along the node's width. It has no look of its own.
class Slider : public Node {
 public:
  Slider() { SetTouchable(true); }

  float Value() const { return _value; }
  void SetValue(float value);

  Event<float> Changed;

 private:
  void OnPointerDown(const PointerEvent& event) override { OnPointerMove(event); }
  void OnPointerMove(const PointerEvent& event) override;
  bool AcceptsDrag(Vec2 travel) const override { return std::abs(travel.x) > std::abs(travel.y); }

  float _value = 0;
};

}  // namespace mm
