#pragma once

#include <memory>
#include <vector>

#include "engine/ui/layout.h"

namespace mm {

class RewardedAdService;
class ShopAdItem;

// Beckons from the Shop tab's icon while one of the shop's rewarded ads can be watched, and rests
// it otherwise. The home shows it from its first frame, before the shop's list is laid out.
void ShowAdReadinessOnShopTab(const Object& from);

// The shop's rewarded-ad offers side by side; the n-th offer fills the n-th view.
class AdItemsContainer : public Row {
 public:
  static constexpr int kViews = 2;
  static constexpr float kHeight = 460;

  AdItemsContainer() : Row({.spacing = 40}) {}

  // Offers beyond the views are left out.
  void SetData(const std::vector<std::shared_ptr<RewardedAdService>>& services);
  void LockAllItems();
  Task<> StartUnlockItemsTimer();
  void UnlockAllItems();

 private:
  void Build() override;

  std::vector<Ref<ShopAdItem>> _shopAdItem;
};

}  // namespace mm
