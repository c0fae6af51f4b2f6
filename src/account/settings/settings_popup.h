#pragma once

#include "home/popups/notice_popup.h"

namespace mm {

/// "SettingsPopupScene"; so far it only opens and closes.
class SettingsPopup : public NoticePopup {
 public:
  SettingsPopup() : NoticePopup({.title = "Settings", .picture = "icons/gear"}) {}
};

}  // namespace mm
