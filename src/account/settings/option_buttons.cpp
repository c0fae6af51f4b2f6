/*
 * Drives two kinds of switch for the player's stored options: a round button that swaps pictures
 * and a toggle with a sliding knob. Both read their state from the user settings at start, and on
 * a click flip their own `on` and call FlipOption. That function flips the stored value rather
 * than setting it, so `on` must match the store beforehand and each change needs exactly one call.
 */
#include "account/settings/option_buttons.h"

#include "core/data/data_manager.h"
#include "home/audio/music_manager.h"
#include "home/audio/sfx_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr Vec2 kToggleSize{190, 96};
constexpr float kKnobTravel = 47;
constexpr float kSlideSeconds = 0.18f;

// An option beyond the end of the stored list reads as off, as does a negative one.
bool IsStoredOn(const std::vector<int>& settings, int option) {
  return option >= 0 && option < static_cast<int>(settings.size()) && settings[option] != 0;
}

}  // namespace

// `isOn` is the state after the click. Music and sounds also tell their managers at once, and
// these take the opposite value: switching music on passes false.
void FlipOption(const Object& context, int option, bool isOn) {
  DataManager& data = context.Get<DataManager>();
  switch (option) {
    case SettingsButton::NOTIFICATIONS:
      data.toggleNotificationSetting();
      break;
    case SettingsButton::MUSIC:
      data.toggleMusicSetting();
      context.Get<MusicManager>().ToggleBackgroundMusic(!isOn);
      break;
    case SettingsButton::SOUNDS:
      data.toggleSfxSetting();
      context.Get<SFXManager>().ToggleSfx(!isOn);
      break;
    case SettingsButton::HAPTICS:
      data.toggleHapticSetting();
      break;
    default:
      break;
  }
}

void SettingsButton::Build() {
  SetSize({_diameter, _diameter});
  buttonImage = kit::Picture(*this, {}, {.width = _diameter, .height = _diameter});
  Pressed.Subscribe(*this, &SettingsButton::ButtonDown);
  Released.Subscribe(*this, [this] { buttonImage->SetScale(1); });
  Clicked.Subscribe(*this, &SettingsButton::onClick);
}

void SettingsButton::OnStart() {
  userSettings = Get<DataManager>().getUserSettings();
  // An option out of range has no pictures to index, so the button stays without one.
  if (option < 0 || option >= kOptionCount) return;
  on = IsStoredOn(userSettings, option);
  SetImage();
}

void SettingsButton::ButtonDown() {
  Get<SFXManager>().PlayGenericTap();
  buttonImage->SetScale(kPressedScale);
}

void SettingsButton::onClick() {
  buttonImage->SetScale(1);
  on = !on;
  FlipOption(*this, option, on);
  SetImage();
  // The bump comes last because SetImage puts the scale back to 1.
  kit::Bump(*buttonImage, 0.12f);
}

// Shows a value supplied by the caller and stores nothing.
void SettingsButton::CheckOptionStatus(int setting) {
  on = setting != 0;
  SetImage();
}

void SettingsButton::SetImage() {
  if (option < 0 || option >= kOptionCount) return;
  buttonImage->SetSprite(on ? onButtons[option] : offButtons[option]);
  buttonImage->SetScale(1);
}

void ToggleButton::Build() {
  SetSize(kToggleSize);
  toggleImage = kit::Picture(*this, kOnSprite);
  toggleImage->Stretch();
  slider = kit::Picture(*this, "kit/knob", {.width = kToggleSize.y});
  Clicked.Subscribe(*this, &ToggleButton::onClick);
}

void ToggleButton::OnStart() { CheckOptionStatus(); }

void ToggleButton::CheckOptionStatus() {
  userSettings = Get<DataManager>().getUserSettings();
  if (option < NOTIFICATIONS || option > SOUNDS) return;
  on = IsStoredOn(userSettings, option);
  toggleImage->SetSprite(on ? kOnSprite : kOffSprite);
  // A slide still running would carry the knob away from the position set next.
  slider->KillTweens();
  slider->SetPosition({on ? kKnobTravel : -kKnobTravel, 0});
}

void ToggleButton::onClick() {
  Get<SFXManager>().PlayGenericTap();
  on = !on;
  SetSlider(on ? 1 : 0);
  toggleImage->SetSprite(on ? kOnSprite : kOffSprite);
  // Outside this range the toggle still slides and raises Flipped, but no stored option changes,
  // which leaves the meaning to the listener.
  if (option >= NOTIFICATIONS && option <= SOUNDS) FlipOption(*this, option, on);
  Flipped.Raise(on);
}

// Maps 0 and 1 to the two ends of the track: 0 gives -47 and 1 gives 47. Ending the earlier slide
// first lets quick clicks turn the knob round midway.
void ToggleButton::SetSlider(float value) {
  slider->KillTweens();
  Animate(*slider).MoveXTo((value * 2 - 1) * kKnobTravel, kSlideSeconds).SetEase(Ease::OutBack);
}

}  // namespace mm
