#include "engine/ui/button.h"

#include <utility>

#include "engine/input/input_router.h"

namespace mm {
namespace {

// A finger may slip this far off a button, in canvas units, and still click it.
constexpr float kSlip = 40;

// A popup or a lock may have come over a button while it was held. Its middle is tried too, as
// the finger may have slipped off.
bool IsWithinReach(const Button& button, Vec2 finger) {
  return button.Input().NodeAt(finger) == &button ||
         button.Input().NodeAt(button.GlobalBounds().Center()) == &button;
}

}  // namespace

Button& Button::OnClick(std::function<void()> handler) {
  Clicked.Subscribe(*this, std::move(handler));
  return *this;
}

void Button::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) != interactable)
    OnInteractableChanged(interactable);
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!_interactable) return;
  _pressed = true;
  OnPressedChanged(true);
  Pressed.Raise();
}

void Button::OnPointerUp(const PointerEvent& event) {
  const bool stayed = glm::distance(event.position, event.pressPosition) < kSlip;
  const bool isOver = stayed || GlobalBounds().Contains(event.position);
  const bool clicked = _pressed && _interactable && isOver && IsWithinReach(*this, event.position);
  Button::OnPointerCancel();
  if (!clicked || !IsAlive()) return;
  OnClicked();
  Clicked.Raise();
}

void Button::OnPointerCancel() {
  if (!std::exchange(_pressed, false)) return;
  OnPressedChanged(false);
  Released.Raise();
}

void Toggle::SetOn(bool on, bool notify) {
  if (std::exchange(_on, on) == on) return;
  OnValueChanged(on);
  if (notify) Changed.Raise(on);
}

}  // namespace mm
