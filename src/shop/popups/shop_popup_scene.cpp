#include "shop/popups/shop_popup_scene.h"

#include "hosting/flow/wexa_main.h"
#include "shop/screen/shop_stall.h"

namespace mm {

void ShopPopupScene::BuildPicture(Node& body) {
  Placed(AddShowcase(body, 620).Add<ShopStall>(), {.anchor = Anchor::Bottom}).SetUnitScale(0.68f);
}

void ShopPopupScene::Hide() {
  popupClosed.Raise();
  Get<WexaMain>().UnloadScene(Name());
}

}  // namespace mm
