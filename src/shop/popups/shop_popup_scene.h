#pragma once

#include "engine/core/event.h"
#include "home/popups/notice_popup.h"

namespace mm {

// "ShopPopupScene", the shop over another screen; so far it only opens and closes.
class ShopPopupScene : public NoticePopup {
 public:
  ShopPopupScene()
      : NoticePopup({.title = "Shop", .text = "Coming soon! We are still stocking the shelves."}) {}

  Event<> popupClosed;
  // A purchase has begun to fly into the balances.
  Event<> animationStarted;

 private:
  void BuildPicture(Node& body) override;
  void Hide() override;
};

}  // namespace mm
