/*
 * Shows and hides the in-level settings: a dimmer that fades while a column of buttons slides in
 * from the side. User actions go out through the port, which changes the pause flag or the stored
 * setting and then calls back into AnimateSettingsPanelVisibility or ShowToggles. The buttons are
 * made on the first opening, so the toggle states are kept here until then. IsMoving is true until
 * each button's tween has reported its end.
 */
#include "hosting/port/settings_panel.h"

#include "home/layout/safe_area.h"
#include "hosting/fail/platform_level_end.h"
#include "hosting/game_order.h"
#include "hosting/port/game_interactions_manager.h"
#include "hosting/port/games_port_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

// How far left of their origin, which lies off the screen, the buttons stand.
constexpr float BtnXTarget = 525;
// The hidden position. The column's origin is 525 right of the gear, so a hidden button stands
// 420.5 right of it and a shown one, at -525, straight above it.
constexpr float BtnInitXPos = 104.5f;
constexpr float kEntryStep = 180;
constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.15f;
constexpr float kFadeInSeconds = 0.21f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kStaggerSeconds = 0.065f;

}  // namespace

void SettingsPanel::Build() {
  Stretch();
  SetSortOrder(game_order::kSettings);
  SetAlpha(0);
  SetActive(false);
  // Closing goes through the port and not straight to the animation, because the port also lifts
  // the pause.
  SetBackAction([this] { _port.ToggleSettingsPanel(false); });
}

// Most levels end without the panel ever shown, and its buttons and captions took up to a tenth of
// a millisecond of the frame after a level's build: they are made as it first opens.
void SettingsPanel::BuildButtons() {
  const auto close = [this] { _port.ToggleSettingsPanel(false); };
  auto& dark = Add<Button>().OnClick(close);
  dark.Stretch();
  dark.Add<ColorFill>(kit::kDimmer).Stretch();

  // The gear's spot is raised by the bottom safe area, so the close button and the column follow
  // it on screens with an inset.
  const Vec2 gear = GameInteractionsManager::kGearSpot +
                    Vec2(0, BottomAlignSafeArea::Lift(Display().SafeInsets()));
  auto& closeButton =
      kit::CloseButton(*this, {.name = "CloseSettings", .anchor = Anchor::Bottom, .at = gear});
  // ToggleSettingsPanel plays the menu click itself; a sound here would double it.
  closeButton.SetClickSound({});
  closeButton.OnClick(close);

  auto& column = kit::Group(*this, {.anchor = Anchor::Bottom, .at = gear + Vec2(BtnXTarget, 40)});
  _musicButton = AddEntry(column, "MusicButton", "Music", "port/music_on", kit::Green);
  _musicButton->OnClick([this] { _port.ToggleMusic(); });
  _sfxButton = AddEntry(column, "SfxButton", "Sound", "port/sfx_on", kit::Green);
  _sfxButton->OnClick([this] { _port.ToggleSfx(); });
  AddEntry(column, "GameInfoButton", "How to play", "icons/info", kit::Blue).OnClick([this] {
    _port.OpenGameDescription();
  });
  AddEntry(column, "LeaveButton", "Leave level", "port/leave", kit::Red).OnClick([this] {
    _port.LevelEnd().LeaveGame();
  });
  // Draws the states that arrived before there were buttons, replacing the "on" icons given above.
  ShowToggles(_isMusicOn, _isSfxOn);
}

kit::PushButton& SettingsPanel::AddEntry(Node& column, const std::string& name,
                                         const std::string& caption, const Sprite& icon,
                                         const kit::Hue& hue) {
  // Counted before the button joins the list: the first entry gets 180, the second 360, the fourth
  // 720.
  const float y = kEntryStep * static_cast<float>(settingsBtns.size() + 1);
  auto& button = kit::RoundButton(column, icon, hue, {.name = name, .at = {-BtnInitXPos, y}});
  kit::Label(button, caption, kit::TitleText(52), {.at = {-104, 4}, .pivot = Anchor::Right});
  settingsBtns.push_back(button);
  return button;
}

void SettingsPanel::ShowToggles(bool musicOn, bool sfxOn) {
  _isMusicOn = musicOn;
  _isSfxOn = sfxOn;
  // One check covers both toggles, since BuildButtons makes the two before it calls this.
  if (!_musicButton) return;
  _musicButton->SetIcon(musicOn ? "port/music_on" : "port/music_off");
  _musicButton->SetHue(musicOn ? kit::Green : kit::Grey);
  _sfxButton->SetIcon(sfxOn ? "port/sfx_on" : "port/sfx_off");
  _sfxButton->SetHue(sfxOn ? kit::Green : kit::Grey);
}

void SettingsPanel::AnimateSettingsPanelVisibility(bool toShow) {
  // Asking for the state it already has does nothing. A level that ends with the panel never
  // opened returns here, so no buttons are made.
  if (std::exchange(_isShown, toShow) == toShow) return;
  // Closing may interrupt the fade-in, so the old fade must stop first. A fade-out left running
  // would also deactivate a panel that has been shown again.
  KillTweens();
  // Input stops as the fade-out begins, so a fading button takes no more taps.
  SetIgnoresInput(!toShow);
  if (toShow) {
    // This must precede the loop below, which would otherwise find no buttons to move on the first
    // opening.
    if (settingsBtns.empty()) BuildButtons();
    SetActive(true);
    Animate(*this).FadeTo(1, kFadeInSeconds);
  } else {
    Animate(*this).FadeTo(0, kFadeOutSeconds).OnComplete([this] { SetActive(false); });
  }

  // Set afresh, not added to, so that a reversal in mid-flight counts each button once.
  _movingButtons = static_cast<int>(settingsBtns.size());
  float duration = toShow ? kShowSeconds : kHideSeconds;
  for (const Ref<Node>& button : settingsBtns) {
    TweenSettingsButton(duration, *button, toShow);
    duration += kStaggerSeconds;
  }
}

void SettingsPanel::TweenSettingsButton(float duration, Node& button, bool toShow) {
  button.KillTweens();
  Animate(button)
      .MoveXTo(toShow ? -BtnXTarget : -BtnInitXPos, duration)
      .SetEase(Ease::OutBack)
      .OnComplete([this] { --_movingButtons; });
}

}  // namespace mm
