#pragma once

#include "home/popups/notice_popup.h"

namespace mm {

// "SettingsPopupScene"; so far it has the switches for music, sounds and haptics, and no account.
class SettingsPopup : public NoticePopup {
 public:
  SettingsPopup()
      : NoticePopup(
            {.title = "Settings", .picture = "icons/gear", .host = "characters/lucas_win"}) {}

 private:
  void BuildPicture(Node& body) override;
  void ToggleMusic(bool isOn);
  void ToggleSfx(bool isOn);
};

}  // namespace mm
