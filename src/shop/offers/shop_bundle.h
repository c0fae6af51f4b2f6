#pragma once

#include <string>
#include <vector>

#include "core/settings/store_item.h"
#include "engine/scene/node.h"
#include "shop/offers/shop_bundle_item.h"

namespace mm {

namespace kit {
class PushButton;
}  // namespace kit

class Image;

// A bundle offered outside the shop's list: its name art, its cash, an optional pack, its
// boosters and a buy button with the price.
class ShopBundle : public Node {
 public:
  static constexpr int kBoosterSlots = 3;
  static constexpr Vec2 kSize{900, 620};

  explicit ShopBundle(BundleType bundleType = BundleType::Generic) : bundleType(bundleType) {}

  void SetData(const StoreItem& item);
  void onClick();
  void EnableBuyButton();
  // Without its buy button, as on the page that thanks for it, its contents sit lower, in the
  // middle of the card.
  void HideBuyButton();

  BundleType bundleType;
  std::string store_id;
  std::string reciveValue;
  Ref<kit::PushButton> buyButton;

 private:
  void Build() override;
  void OnCreate() override;
  void OnPurchaseComplete(bool success, const StoreItem* item);
  void SetNameImage(const std::string& name);

  Ref<Image> bundleNameImg;
  Ref<Text> _title;
  Ref<Node> _slots;
  Ref<ShopBundleItem> cashContainer, packContainer;
  std::vector<Ref<ShopBundleItem>> boostersContainer;
};

// Shows the loader of the shop in front: the open shop popup's, else the Shop tab's.
void ShowShopLoader(const Object& context);

}  // namespace mm
