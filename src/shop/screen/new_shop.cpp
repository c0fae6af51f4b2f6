/*
 * Builds the shop's list from closures. Restart empties the column and collects the closures
 * without running them; SetItemsData then runs them all at once, SetItemsDataOverFrames one a
 * frame. A run that completes ends in FinishItems, which needs the banner count and ad container
 * that the closures have set.
 */
#include "shop/screen/new_shop.h"

#include <memory>

#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "core/data/i_store_service.h"
#include "core/settings/consts.h"
#include "engine/core/waits.h"
#include "shop/ads/ad_items_container.h"
#include "shop/promotions/promotion_shop_banner.h"
#include "shop/screen/shop_cards.h"

namespace mm {

void NewShop::OnCreate() {
  Get<DataManager>().HandleShopRefreshData.Subscribe(*this, &NewShop::UpdateShopItems);
}

void NewShop::SetItemsData(bool /*isPopup*/) {
  for (const Part& part : Restart())
    part();
  FinishItems();
}

// One part a frame: a bundle's card takes up to 0.25 ms to make without what it holds, a cash
// item under 0.1.
Task<> NewShop::SetItemsDataOverFrames() {
  const std::vector<Part> parts = Restart();
  // Read after Restart, which raises the counter itself. If this run holds 3 and another Restart
  // makes it 4 during a wait, the check below stops this run before it adds to the new list.
  const int layout = _layouts;
  for (size_t next = 0; next < parts.size(); ++next) {
    if (next > 0) co_await WaitFrames();
    if (layout != _layouts) co_return;
    parts[next]();
  }
  FinishItems();
}

std::vector<NewShop::Part> NewShop::Restart() {
  ++_layouts;
  DestroyChildren();
  _cashGridNewShopObject = {};
  _adItemsContainerObject = {};
  _numOfPromotions = 0;
  _cashPosition = 0;
  std::vector<Part> parts, rows;
  AddPromotions(parts);
  AddAdItems(parts);
  AddStoreItems(parts, rows);
  parts.insert(parts.end(), rows.begin(), rows.end());
  return parts;
}

void NewShop::FinishItems() {
  const int adHeight =
      _adItemsContainerObject ? static_cast<int>(_adItemsContainerObject->Size().y) : 0;
  // Two banners and ads 500 high give 700 * 2 + 500 + 4200 = 6100.
  _contentSize = kBannerHeight * _numOfPromotions + adHeight + BASIC_HEIGHT;
  SetHeight(static_cast<float>(_contentSize));
}

void NewShop::AddPromotions(std::vector<Part>& parts) {
  for (const PromotionPtr& promotion : Get<DataManager>().StoreService->PromotionItems()) {
    if (!promotion || !promotion->storeItem) continue;
    parts.emplace_back([this, promotion] {
      Add<PromotionShopBanner>().SetBannerData(promotion);
      ++_numOfPromotions;
    });
  }
}

void NewShop::AddAdItems(std::vector<Part>& parts) {
  const Ref<IAdsManager> ads = Get<DataManager>().AdsManager;
  // The decltype is not evaluated, so without an ads manager this is just an empty list of the
  // same type.
  const auto services = ads ? ads->GetShopAdServices() : decltype(ads->GetShopAdServices()){};
  if (services.empty()) return;
  parts.emplace_back([this, services] {
    _adItemsContainerObject = Add<AdItemsContainer>();
    _adItemsContainerObject->SetData(services);
  });
}

void NewShop::AddStoreItems(std::vector<Part>& parts, std::vector<Part>& rows) {
  for (const StoreItem& item : Get<DataManager>().StoreService->StoreItems()) {
    if (item.type == STORE_ITEM_TYPE::CASH) {
      // Holds its own copy of the item, as it may run frames later. The position advances even
      // when AddCash drops a card that has no picture.
      parts.emplace_back([this, item] {
        if (!_cashGridNewShopObject) _cashGridNewShopObject = Add<CashGridNewShop>();
        _cashGridNewShopObject->AddCash(item, _cashPosition++);
      });
    } else if (item.type == STORE_ITEM_TYPE::BUNDLE) {
      // What a bundle holds is up to half its card's making and starts no motion, so its row
      // comes after the list's cards, each of which keeps its frame.
      auto card = std::make_shared<Ref<BundleItem>>();
      parts.emplace_back([this, item, card] {
        *card = Add<BundleItem>();
        (*card)->SetBundleData(item);
      });
      rows.emplace_back([item, card] {
        // The shared ref was filled by the card's closure, which ran earlier; the card may have
        // been destroyed since.
        if (card->IsAlive()) (*card)->SetContents(item);
      });
    }
  }
}

}  // namespace mm
