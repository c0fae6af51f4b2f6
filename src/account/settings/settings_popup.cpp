#include "account/settings/settings_popup.h"

#include "core/data/data_manager.h"
#include "home/audio/music_manager.h"
#include "home/audio/sfx_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

Toggle& AddSwitchRow(Node& list, const std::string& caption, const Sprite& icon, bool isOn) {
  Node& row = kit::Panel(list, kit::Surface::White, {.width = 800, .height = 150});
  Node& disc = kit::Disc(row, kit::Blue, {.anchor = Anchor::Left, .at = {86, 2}, .width = 112});
  kit::Picture(disc, icon, {.at = {0, 5}, .width = 72});
  kit::Label(row, caption, kit::InkText(),
             {.anchor = Anchor::Left, .at = {170, 4}, .pivot = Anchor::Left});
  auto& toggle = Placed(row.Add<kit::Switch>(),
                        {.name = caption + "Switch", .anchor = Anchor::Right, .at = {-126, 4}});
  toggle.SetOn(isOn);
  return toggle;
}

}  // namespace

void SettingsPopup::BuildPicture(Node& body) {
  NoticePopup::BuildPicture(body);
  const Userdata& player = Get<DataManager>().UserData();
  Node& list = kit::ColumnOf(body, 14);
  AddSwitchRow(list, "Music", "port/music_on", player.IsSettingOn(USER_SETTINGS::MUSIC))
      .Changed.Subscribe(*this, &SettingsPopup::ToggleMusic);
  AddSwitchRow(list, "Sound", "port/sfx_on", player.IsSettingOn(USER_SETTINGS::SFX))
      .Changed.Subscribe(*this, &SettingsPopup::ToggleSfx);
  AddSwitchRow(list, "Vibration", "settings/haptics", player.IsSettingOn(USER_SETTINGS::HAPTIC))
      .Changed.Subscribe(*this, [this](bool) { Get<DataManager>().toggleHapticSetting(); });
}

void SettingsPopup::ToggleMusic(bool isOn) {
  Get<DataManager>().toggleMusicSetting();
  Get<MusicManager>().ToggleBackgroundMusic(!isOn);
}

void SettingsPopup::ToggleSfx(bool isOn) {
  Get<DataManager>().toggleSfxSetting();
  Get<SFXManager>().ToggleSfx(!isOn);
}

}  // namespace mm
