#pragma once

#include "engine/ui/layout.h"

namespace mm {

class AdItemsContainer;

class CashGridNewShop;

// The shop's list, laid out afresh from the store and the ads: promotions, ad offers, then the
// catalogue's cash (one grid, where the first cash item stands) and bundles.
class NewShop : public Column {
 public:
  static constexpr int BASIC_HEIGHT = 4200;
  static constexpr int kBannerHeight = 700;

  NewShop() : Column({.spacing = 40, .padding = {0, 40, 0, 0}, .justify = Align::Start}) {}

  // The flag makes no difference to the layout.
  void SetItemsData(bool isPopup);
  void UpdateShopItems() { SetItemsData(false); }
  void RefreshLayoutGroup() { Rebuild(); }
  int ContentSize() const { return _contentSize; }

 private:
  void OnCreate() override;
  void AddPromotions();
  void AddAdItems();
  void AddStoreItems();

  Ref<CashGridNewShop> _cashGridNewShopObject;
  Ref<AdItemsContainer> _adItemsContainerObject;
  int _numOfPromotions = 0;
  int _contentSize = BASIC_HEIGHT;
};

}  // namespace mm
