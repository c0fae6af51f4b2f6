#include "engine/ui/button.h"

#include <utility>

namespace mm {
namespace {

/// A finger may slip this far off a button, in canvas units, and still click it.
constexpr float kSlip = 40;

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
  const bool clicked =
      _pressed && _interactable && (stayed || GlobalBounds().Contains(event.position));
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
