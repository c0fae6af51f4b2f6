/*
 * Turns the pointer's place across the width into a value, and raises `Changed` only when that
 * value differs.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <utility>

namespace mm {

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (std::exchange(_value, value) != value) Changed.Raise(value);
}

void Slider::OnPointerMove(const PointerEvent& event) {
  const Rect track = LocalRect();
  // At 50 along a track 200 wide this gives 0.25; `SetValue` clamps a pointer beyond either end.
  SetValue((ToLocal(event.position).x - track.min.x) / track.Size().x);
}

}  // namespace mm
