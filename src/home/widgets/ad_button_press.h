#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace mm {

class Button;

// Starts a rewarded ad at the press of a button, not at its release: `Make<AdButtonPress>(button)`.
// The button then rests for two seconds, so that a second finger cannot start a second ad. Without
// a network a press shows the offline popup instead.
class AdButtonPress : public Object {
 public:
  static constexpr float kInstantValue = 0.955f;

  explicit AdButtonPress(Button& button, bool playSoundOnPress = true);

  void LockItem();
  void UnlockItem();

  Event<> ItemClicked;

 private:
  void OnCreate() override;
  void OnPointerDown();
  Task<> Release();

  Ref<Button> _button;
  bool _playSoundOnPress;
};

}  // namespace mm
