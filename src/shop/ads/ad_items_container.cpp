/*
 * Fills a fixed row of views with the shop's rewarded-ad offers and keeps the Shop tab's icon in
 * step with them. Build makes the views hidden, and SetData shows those that accept their offer. A
 * click in one view locks them all, and a timer unlocks them together.
 */
#include "shop/ads/ad_items_container.h"

#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "engine/core/waits.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/widgets/ad_button_press.h"
#include "kit/kit.h"
#include "platform/clock.h"
#include "shop/ads/ad_services.h"
#include "shop/ads/shop_ad_item.h"

namespace mm {
namespace {

// How long a click keeps the offers locked, in milliseconds.
constexpr int kUnlockMs = 2000;

}  // namespace

void AdItemsContainer::Build() {
  SetHeight(kHeight);
  for (int index = 0; index < kViews; ++index) {
    _shopAdItem.push_back(Add<ShopAdItem>());
    _shopAdItem.back()->SetActive(false);
  }
}

void AdItemsContainer::SetData(const std::vector<std::shared_ptr<RewardedAdService>>& services) {
  const size_t shown = std::min(services.size(), _shopAdItem.size());
  for (size_t index = 0; index < shown; ++index) {
    ShopAdItem& view = *_shopAdItem[index];
    // A view that turns its offer down is not activated, and later offers do not move up into its
    // place.
    if (!view.SetData(services[index], [this] { ShowAdReadinessOnShopTab(*this); })) continue;
    view.SetActive(true);
    view.GetAdButtonPress().ItemClicked.Subscribe(*this, &AdItemsContainer::LockAllItems);
  }
  ShowAdReadinessOnShopTab(*this);
}

void ShowAdReadinessOnShopTab(const Object& from) {
  const Ref<IAdsManager> ads = from.Get<DataManager>().AdsManager;
  const auto scene = from.Find<MainSceneManager>();
  if (!ads || !scene) return;
  // Read once, so that all offers are judged at the same moment.
  const DateTime now = from.Clock().Now();
  const auto services = ads->GetShopAdServices();
  const bool anyReady = std::ranges::any_of(
      services, [now](const auto& service) { return service->GetSecondsUntilNextAd(now) <= 0; });
  // With no offers at all, nothing counts as ready and the icon rests.
  if (anyReady) {
    scene->bottomBarManager->PlayShopIconIdleAnimation();
  } else {
    scene->bottomBarManager->PlayShopIconStaticAnimation();
  }
}

void AdItemsContainer::LockAllItems() {
  for (const Ref<ShopAdItem>& item : _shopAdItem) {
    if (item) item->GetAdButtonPress().LockItem();
  }
  // The task is not awaited here: the views are locked by now, and unlocking follows after the
  // wait.
  StartUnlockItemsTimer();
}

Task<> AdItemsContainer::StartUnlockItemsTimer() {
  co_await WaitMs(kUnlockMs);
  UnlockAllItems();
}

void AdItemsContainer::UnlockAllItems() {
  for (const Ref<ShopAdItem>& item : _shopAdItem) {
    if (item) item->GetAdButtonPress().UnlockItem();
  }
}

}  // namespace mm
