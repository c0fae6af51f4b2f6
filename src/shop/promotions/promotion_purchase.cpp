#include "shop/promotions/promotion_purchase.h"

#include "core/data/data_manager.h"

namespace mm {

void PromotionPurchase::Start(DataManager& hub, const PromotionPtr& promotion) {
  _promotion = promotion;
  _awaitingResult = true;
  hub.BuyStoreItem(promotion->storeItem->store_key, promotion.get());
}

bool PromotionPurchase::TakeResult(const StoreItem* item) {
  if (!_awaitingResult || !_promotion) return false;
  if (item && item->store_key != _promotion->storeItem->store_key) return false;
  _awaitingResult = false;
  return true;
}

}  // namespace mm
