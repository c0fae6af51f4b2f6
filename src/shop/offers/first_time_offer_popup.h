#pragma once

#include "core/settings/store_item.h"
#include "engine/scene/scene.h"

namespace mm {

class CashBalanceManager;
class PurchaseComplete;
class ShopBundle;
class Text;

// "FirstTimeOfferPopup": the catalogue's special offer beside the price of the item it is
// measured against. A catalogue without either closes it at once.
class FirstTimeOfferPopupManager : public Scene {
 public:
  static constexpr int kReferenceItemId = 10;

  void OnClick();
  Task<> CloseButtonPressed();
  void OnPurcahseSuccessClick();

 private:
  void Build() override;
  void OnStart() override;
  void OnPurchaseComplete(bool success, const StoreItem* item);

  Ref<Node> _window;
  Ref<ShopBundle> shopBundle;
  Ref<Text> originalPrice, newPrice;
  Ref<CashBalanceManager> cashBalanceManager;
  Ref<PurchaseComplete> purchaseComplete;
  bool _isClosing = false;
};

}  // namespace mm
