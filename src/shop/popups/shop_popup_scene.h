#pragma once

#include "engine/core/event.h"
#include "home/popups/notice_popup.h"

namespace mm {

/// "ShopPopupScene", the shop over another screen; so far it only opens and closes.
class ShopPopupScene : public NoticePopup {
 public:
  ShopPopupScene() : NoticePopup({.title = "Shop", .picture = "home/tab_shop"}) {}

  Event<> popupClosed;
  /// A purchase has begun to fly into the balances.
  Event<> animationStarted;

 private:
  void Hide() override;
};

}  // namespace mm
