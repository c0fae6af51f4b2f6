#pragma once

#include <optional>

#include "core/settings/store_item.h"
#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace mm {

class LoaderObjectManager;
class NewShop;
class PurchaseFailed;
class PurchaseSuccess;
class ScrollView;

// "ShopPopupScene": the shop over whatever the player is doing. After a purchase it flies the
// contents home, when there is a home to fly to, and closes.
class ShopPopupScene : public Scene {
 public:
  static constexpr int HEADER_SIZE = 214;

  void UpdateShopData();
  void AdFinished(bool watchedAllAd);
  void ActiveLoader();
  Task<> CloseScene();
  void InvokePopupClosedAfterPurchase();
  void SetActiveMainObjects(bool isActive);
  void OnClickFail();

  Event<> popupClosed;
  // A purchase has begun to fly into the balances.
  Event<> animationStarted;
  Event<> ShopPopupClosedAfterPurchase;

 private:
  void Build() override;
  void BuildHeader(Node& frame);
  void OnCreate() override;
  void OnStart() override;
  void OnPurchaseComplete(bool success, const StoreItem* item);
  void OnPurchaseCompletePopupClosed();
  Task<> ShowItemContentAnimations(std::optional<StoreItem> item);

  Ref<Node> _window;
  Ref<ScrollView> scrollView;
  Ref<NewShop> newShop;
  Ref<LoaderObjectManager> loaderObject;
  Ref<PurchaseFailed> purchaseFailed;
  Ref<PurchaseSuccess> purchaseComplete;
  std::optional<StoreItem> _purchasedItem;
  int _cardsInPack = 0;
  bool _isClosing = false;
};

}  // namespace mm
