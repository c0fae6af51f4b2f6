#pragma once

#include <vector>

#include "core/settings/store_item.h"
#include "engine/draw/picture_library.h"
#include "engine/ui/layout.h"

namespace mm {

namespace kit {
class PushButton;
}  // namespace kit

class Image;
class Text;

// A card of the shop's list; its buy button starts the purchase of its item.
class ShopGenericItem : public Node {
 public:
  void SetItemData(const StoreItem& item);
  void OnClick();

 protected:
  // The green price button, named for the item's store key.
  kit::PushButton& AddPriceButton(Node& parent, const Spot& spot);

  Ref<kit::PushButton> _price;
  StoreItem _item;
};

// A pile of cash for sale, one of the cash grid's cells.
class CashContainer : public ShopGenericItem {
 public:
  static constexpr Vec2 kSize{320, 470};
  static constexpr int kCashImages = 6;

  // False when there is no picture for that position.
  bool SetCashData(const StoreItem& item, int position);
  static Sprite CashImage(int position);

 private:
  void Build() override;

  Ref<Image> cashImage;
  Ref<Text> _value;
  int _id = 0;
};

// Every cash item of the catalogue, in rows of three.
class CashGridNewShop : public Column {
 public:
  CashGridNewShop() : Column({.spacing = 30}) {}

  void AddCash(const StoreItem& item, int position);

 private:
  void Build() override;

  Ref<GridLayout> _grid;
};

// A bundle's glossy card: its picture by store key, what it holds, its badges and its price.
class BundleItem : public ShopGenericItem {
 public:
  static constexpr Vec2 kSize{1000, 640};

  struct Art {
    int picture = -1;
    int valueBadge = -1;
    int idleAnimation = -1;
  };
  // The art of the five known bundle keys; none of it for any other.
  static Art ArtForKey(const std::string& storeKey);

  // The card's price, name, art, badges and motion; what it holds comes with `SetContents`.
  void SetBundleData(const StoreItem& item);
  // The row of what the bundle holds: its cash, its first pack, its boosters and unlimited play.
  void SetContents(const StoreItem& item);

 private:
  void Build() override;
  void PlayIdleAnimation(int index);

  Ref<Image> _bundleImage, _valueBadge;
  Ref<Node> _mostPopular, _bestOffer, _contents;
  Ref<Text> _name;
  Art _art;
};

}  // namespace mm
