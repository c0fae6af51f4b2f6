#include "shop/screen/new_shop.h"

#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "core/data/i_store_service.h"
#include "core/settings/consts.h"
#include "shop/ads/ad_items_container.h"
#include "shop/promotions/promotion_shop_banner.h"
#include "shop/screen/shop_cards.h"

namespace mm {

void NewShop::OnCreate() {
  Get<DataManager>().HandleShopRefreshData.Subscribe(*this, &NewShop::UpdateShopItems);
}

void NewShop::SetItemsData(bool /*isPopup*/) {
  DestroyChildren();
  _cashGridNewShopObject = {};
  _adItemsContainerObject = {};
  _numOfPromotions = 0;
  AddPromotions();
  AddAdItems();
  AddStoreItems();
  const int adHeight =
      _adItemsContainerObject ? static_cast<int>(_adItemsContainerObject->Size().y) : 0;
  _contentSize = kBannerHeight * _numOfPromotions + adHeight + BASIC_HEIGHT;
  SetHeight(static_cast<float>(_contentSize));
}

void NewShop::AddPromotions() {
  for (const PromotionPtr& promotion : Get<DataManager>().StoreService->PromotionItems()) {
    if (!promotion || !promotion->storeItem) continue;
    Add<PromotionShopBanner>().SetBannerData(promotion);
    ++_numOfPromotions;
  }
}

void NewShop::AddAdItems() {
  const Ref<IAdsManager> ads = Get<DataManager>().AdsManager;
  const auto services = ads ? ads->GetShopAdServices() : decltype(ads->GetShopAdServices()){};
  if (services.empty()) return;
  _adItemsContainerObject = Add<AdItemsContainer>();
  _adItemsContainerObject->SetData(services);
}

void NewShop::AddStoreItems() {
  int cashPosition = 0;
  for (const StoreItem& item : Get<DataManager>().StoreService->StoreItems()) {
    if (item.type == STORE_ITEM_TYPE::CASH) {
      if (!_cashGridNewShopObject) _cashGridNewShopObject = Add<CashGridNewShop>();
      _cashGridNewShopObject->AddCash(item, cashPosition++);
    } else if (item.type == STORE_ITEM_TYPE::BUNDLE) {
      Add<BundleItem>().SetBundleData(item);
    }
  }
}

}  // namespace mm
