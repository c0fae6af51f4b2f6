#pragma once

#include "engine/scene/scene_manager.h"
#include "home/popups/notice_popup.h"

namespace mm {

// "FbPopupScene", the offer to connect to Facebook; so far it only opens and closes.
class FbPopup : public NoticePopup {
 public:
  FbPopup()
      : NoticePopup({.title = "Connect",
                     .picture = "icons/fans",
                     .text = "Connecting your account is coming soon!"}) {}

 private:
  void Hide() override { Scenes().Unload(Name()); }
};

}  // namespace mm
