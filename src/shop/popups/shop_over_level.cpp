/*
 * Asks the main scene's `popupsManager` for the shop popup, then ties the watcher's callbacks to
 * that popup's events.
 */
#include "shop/popups/shop_over_level.h"

#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/popups_manager.h"
#include "shop/popups/shop_popup_scene.h"

namespace mm {

void ShopOverLevel::Open(ShopWatch watch) {
  // The callback keeps its own copy of `watch`, so it does not depend on this call's argument.
  _stage.Find<MainSceneManager>()->popupsManager->ShowInnerPopup(
      "ShopPopupScene", {&_stage, [this, watch] { Watch(watch); }});
}

void ShopOverLevel::Watch(const ShopWatch& watch) {
  const auto shop = _stage.Find<ShopPopupScene>();
  if (!shop) return;
  shop->animationStarted.Subscribe(*shop, watch.purchaseFlying);
  watch.opened();
  shop->popupClosed.Subscribe(*shop, watch.closed);
}

}  // namespace mm
