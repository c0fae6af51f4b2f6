#pragma once

#include <array>
#include <vector>

#include "engine/draw/image.h"
#include "engine/ui/button.h"

namespace mm {

// Flips one of the player's four options, stores it and applies it at once. Both option buttons
// use it; an index outside the options does nothing.
void FlipOption(const Object& context, int option, bool isOn);

// An option as an image button: one picture for on and one for off, per option.
class SettingsButton : public Button {
 public:
  enum Options { NOTIFICATIONS = 0, MUSIC = 1, SOUNDS = 2, HAPTICS = 3 };
  static constexpr int kOptionCount = 4;

  SettingsButton(Options option, float diameter) : option(option), _diameter(diameter) {}

  void ButtonDown();
  void onClick();
  // Sets `on` from a stored value and shows it.
  void CheckOptionStatus(int setting);
  bool IsOn() const { return on; }

  // An int, as a stored option may be any number.
  int option;
  Ref<Image> buttonImage;
  std::array<Sprite, kOptionCount> onButtons, offButtons;

 protected:
  void Build() override;
  void OnStart() override;

 private:
  void SetImage();

  float _diameter;
  bool on = true;
  std::vector<int> userSettings;
};

// An option as a slider switch. It knows no HAPTICS.
class ToggleButton : public Button {
 public:
  enum Options { NOTIFICATIONS = 0, MUSIC = 1, SOUNDS = 2 };
  static constexpr const char* kOnSprite = "settings/toggle_button_on";
  static constexpr const char* kOffSprite = "settings/toggle_button_off";

  explicit ToggleButton(Options option) : option(option) {}

  void onClick();
  void CheckOptionStatus();
  bool IsOn() const { return on; }

  // After every flip, with the new value.
  Event<bool> Flipped;

  int option;
  Ref<Image> toggleImage;
  // The knob, from 0 (off, left) to 1 (on, right).
  Ref<Node> slider;

 protected:
  void Build() override;
  void OnStart() override;

 private:
  void SetSlider(float value);

  bool on = true;
  std::vector<int> userSettings;
};

}  // namespace mm
