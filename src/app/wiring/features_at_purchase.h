#pragma once

#include "core/data/purchase_listener.h"

namespace mm {

class Node;

// Gives the boosters, the events' multiplier and the promotions their share of a purchase.
class FeaturesAtPurchase : public PurchaseListener {
 public:
  explicit FeaturesAtPurchase(Node& stage) : _stage(stage) {}

  void OnBoostersBought(const std::vector<StoreBooster>& boosters) override;
  void OnRewardsMultiplierBought(const std::string& itemName) override;
  void OnItemCredited(int promotionId) override;

 private:
  Node& _stage;
};

}  // namespace mm
