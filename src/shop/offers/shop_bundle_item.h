#pragma once

#include <string>

#include "core/settings/store_item.h"
#include "engine/scene/node.h"

namespace mm {

class Image;
class Text;

enum class BundleType { Generic = 0, Special = 1 };

// One slot of a bundle card: its cash, a pack of cards or a booster, on a glow of the bundle's
// colour.
class ShopBundleItem : public Node {
 public:
  static constexpr Vec2 kSize{190, 190};

  // The booster, else the card entry, else the cash `value`. False when the art has no picture
  // for the booster or the card, and the slot is then hidden.
  bool SetItemData(const StoreBooster* booster, const StoreCard* card, int value,
                   BundleType bundleType);

  // A number with thousands separators; any other text as it is.
  static std::string SetCommaToAmount(const std::string& amount);
  // "large" above 25000, "medium" above 5000, else "basic".
  static std::string SetPropperCashImgByAmount(int amount);

 private:
  void Build() override;
  bool SetBooster(const StoreBooster& booster, const std::string& glow);
  bool SetCard(const StoreCard& card, const std::string& glow);

  Ref<Image> _itemImage;
  Ref<Text> _amount;
};

}  // namespace mm
