#pragma once

#include "engine/scene/node.h"

namespace mm {

// A rectangle that can be clicked. It has no look of its own: the kit's buttons add that.
class Button : public Node {
 public:
  Button() { SetTouchable(true); }

  // Adds a handler that lasts as long as the button, so it is for the button's ancestors; others
  // subscribe to `Clicked`.
  Button& OnClick(std::function<void()> handler);
  // A button that is not interactable still keeps the pointer from what lies below.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return _interactable; }
  bool IsPressed() const { return _pressed; }

  Event<> Pressed;
  // After every press: on release, wherever that happens, and on cancel.
  Event<> Released;
  // Released over the button.
  Event<> Clicked;

 protected:
  virtual void OnPressedChanged(bool /*pressed*/) {}
  virtual void OnInteractableChanged(bool /*interactable*/) {}
  virtual void OnClicked() {}

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerCancel() override;

 private:
  bool _interactable = true;
  bool _pressed = false;
};

// A button that a click turns on or off.
class Toggle : public Button {
 public:
  bool IsOn() const { return _on; }
  // Raises `Changed` when the value changes, unless `notify` is false.
  void SetOn(bool on, bool notify = true);

  Event<bool> Changed;

 protected:
  virtual void OnValueChanged(bool /*on*/) {}
  void OnClicked() override { SetOn(!_on); }

 private:
  bool _on = false;
};

}  // namespace mm
