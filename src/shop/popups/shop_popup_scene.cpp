#include "shop/popups/shop_popup_scene.h"

#include "hosting/flow/wexa_main.h"

namespace mm {

void ShopPopupScene::Hide() {
  popupClosed.Raise();
  Get<WexaMain>().UnloadScene(Name());
}

}  // namespace mm
