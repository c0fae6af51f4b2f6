#pragma once

#include "meta/events/promotions/promotion.h"

namespace mm {

class DataManager;

// The purchase that a promotion's popup starts. Every purchase result reaches every popup, so this
// picks out its own: a result for the popup's store key, or one without an item while a purchase is
// awaited.
class PromotionPurchase {
 public:
  void Start(DataManager& hub, const PromotionPtr& promotion);
  // True, and the wait ends, when the result is this purchase's.
  bool TakeResult(const StoreItem* item);

 private:
  PromotionPtr _promotion;
  bool _awaitingResult = false;
};

}  // namespace mm
