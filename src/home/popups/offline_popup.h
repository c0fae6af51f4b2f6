#pragma once

#include "home/popups/notice_popup.h"

namespace mm {

// "GenericOfflinePopupScene": something that needs the network has failed.
class OfflinePopup : public NoticePopup {
 public:
  OfflinePopup()
      : NoticePopup({.title = "No Connection",
                     .picture = "home/offline",
                     .host = "characters/noah_idle_04_lookingAtTopUI",
                     .text = "You seem to be offline. Check your connection and try again."}) {}

 private:
  void Hide() override;
};

}  // namespace mm
