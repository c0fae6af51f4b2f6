/*
 * Keeps one purchase pending between Start and TakeResult, and mirrors that state on the close
 * button and the loader, either of which may be absent.
 */
#include "shop/promotions/promotion_purchase.h"

#include "core/data/data_manager.h"
#include "kit/kit.h"

namespace mm {

void PromotionPurchase::ShowWaitWith(Ref<kit::PushButton> closeButton, Ref<Node> loader) {
  _closeButton = std::move(closeButton);
  _loader = std::move(loader);
}

void PromotionPurchase::Start(DataManager& hub, const PromotionPtr& promotion) {
  _promotion = promotion;
  // Set before the store call, so a result that arrives during BuyStoreItem is already recognised
  // as this purchase's.
  _awaitingResult = true;
  ShowWaiting(true);
  hub.BuyStoreItem(promotion->storeItem->store_key, promotion.get());
}

bool PromotionPurchase::TakeResult(const StoreItem* item) {
  if (!_awaitingResult || !_promotion) return false;
  if (item && item->store_key != _promotion->storeItem->store_key) return false;
  _awaitingResult = false;
  ShowWaiting(false);
  return true;
}

void PromotionPurchase::ShowWaiting(bool waiting) {
  if (_closeButton) _closeButton->SetInteractable(!waiting);
  if (_loader) _loader->SetActive(waiting);
}

}  // namespace mm
