#pragma once

#include "core/settings/store_item.h"
#include "engine/scene/node.h"
#include "home/main_scene/main_screen.h"

namespace mm {

class LoaderObjectManager;
class NewShop;
class PurchaseFailed;
class PurchaseSuccess;
class ScrollView;
class ShopPopupScene;

// The Shop tab: the shop's list under the header, and the success popup and flight home of every
// purchase made while it shows.
class ShopManager : public Node, public IMainScreen {
 public:
  static constexpr int HEADER_SIZE = 250;
  static constexpr int BOTTOM_SIZE = 180;

  void SetShopData();
  void UpdateShopData();
  void ScrollUp();
  void ToggleScreenVisibilityState(bool isOn) override;
  bool IsScreenVisibilityOn() const override { return _isScreenOn; }
  void ActiveLoader();
  void OnClickFail();

  // Set while the shop popup is open, so that every buy button shows the loader in front.
  Ref<ShopPopupScene> shopPopupSceneInstance;

 private:
  void Build() override;
  void OnCreate() override;
  void OnStart() override;
  Task<> LayOutAfterFirstFrame();
  // What a laid-out list needs from the page: shown, and its scroller fitted to it.
  void ShowShopData();
  void SetScrollerSize();
  void OnPurchaseComplete(bool success, const StoreItem* item);
  void OnPurchaseCompletePopupClosed();
  Task<> ShowItemContentAnimations(StoreItem item);

  Ref<ScrollView> _scrollViewRect;
  Ref<NewShop> newShop;
  Ref<LoaderObjectManager> loaderObject;
  Ref<PurchaseFailed> purchaseFailed;
  Ref<PurchaseSuccess> purchaseComplete;
  std::optional<StoreItem> _purchasedItem;
  int adHeight = 0;
  int _cardsInPack = 0;
  bool _isScreenOn = false;
  bool _isLaidOut = false;
};

}  // namespace mm
