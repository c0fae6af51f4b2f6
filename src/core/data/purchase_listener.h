#pragma once

#include <string>
#include <vector>

namespace mm {

struct StoreBooster;

// What the services above the core credit of a purchase, each at its turn of the hub's
// `OnItemPurchaseComplete`; the hub's purchase event comes after all of them. The app provides
// it, so that the hub knows none of those services.
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;

  // The boosters of a bought item go to the booster stock.
  virtual void OnBoostersBought(const std::vector<StoreBooster>& boosters) = 0;
  // The item doubles the events' rewards; the multiplier is kept under the item's name.
  virtual void OnRewardsMultiplierBought(const std::string& itemName) = 0;
  // The item is credited: a promotion counts the purchase against its limit.
  virtual void OnItemCredited(int promotionId) = 0;
};

}  // namespace mm
