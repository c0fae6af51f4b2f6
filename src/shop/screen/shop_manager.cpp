#include "shop/screen/shop_manager.h"

#include "cards/play_deck/home_play_manager.h"
#include "core/data/data_manager.h"
#include "engine/core/waits.h"
#include "home/audio/sfx_manager.h"
#include "home/layout/safe_area.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/main_scene/tab_header_view.h"
#include "home/screen/home_lock_release.h"
#include "home/screen/home_manager.h"
#include "home/widgets/loader_object_manager.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "meta/events/promotions/promotion_manager.h"
#include "platform/http.h"
#include "shop/ads/ad_items_container.h"
#include "shop/popups/purchase_failed.h"
#include "shop/screen/new_shop.h"
#include "shop/success/purchase_flights.h"
#include "shop/success/purchase_success.h"

namespace mm {
namespace {

constexpr int kStartMs = 300;
constexpr int kFlightMs = 2000;
constexpr int kPackMs = 250;
constexpr int kBoostersMs = 1000;
constexpr float kBannerDp = 50;
constexpr float kContentWidth = 1080;
constexpr char kLockName[] = "Purchase success";
// The Decks tab fills its grid in the frame after the home's first; the list begins in the next.
constexpr int kFramesBeforeList = 2;

}  // namespace

void ShopManager::Build() {
  Stretch();
  kit::NightBackdrop(*this);
  kit::Glow(*this, kit::Pink.bottom.WithAlpha(0.45f), {.width = 1600});
  _scrollViewRect = Add<ScrollView>();
  newShop = _scrollViewRect->SetContent<NewShop>();
  newShop->SetWidth(kContentWidth);
  Add<TabHeaderView>("Shop");
  loaderObject = Add<LoaderObjectManager>();
  loaderObject->SetActive(false);
  purchaseFailed = Add<PurchaseFailed>([this] { OnClickFail(); });
  purchaseComplete = Add<PurchaseSuccess>();
}

void ShopManager::OnCreate() {
  auto& hub = Get<DataManager>();
  hub.handlePurchaseComplete.Subscribe(*this, &ShopManager::OnPurchaseComplete);
  purchaseComplete->PopupClosed.Subscribe(*this, &ShopManager::OnPurchaseCompletePopupClosed);
  Get<PromotionManager>().HandlePromotionsChange.Subscribe(*this, &ShopManager::UpdateShopData);
  _cardsInPack = hub.GetDefaultPackSize();
  _scrollViewRect->SetScrollable(false);
}

void ShopManager::OnStart() {
  // The device reports no density, which counts as the reference one.
  if (SafeAreaChecker::IsBannerActive()) adHeight = static_cast<int>(kBannerDp);
  ShowAdReadinessOnShopTab(*this);
  LayOutAfterFirstFrame();
}

// The tab starts with the home, whose first frame is the launch's longest, while its page shows
// only once the player pages to it; so its list is laid out one card a frame from the frame after
// the Decks tab fills its grid, unless a purchase, a promotion's change or the tab's showing lays
// it out first.
Task<> ShopManager::LayOutAfterFirstFrame() {
  co_await WaitFrames(kFramesBeforeList);
  if (_isLaidOut) co_return;
  co_await newShop->SetItemsDataOverFrames();
  if (!_isLaidOut) ShowShopData();
}

void ShopManager::SetShopData() {
  newShop->SetItemsData(false);
  ShowShopData();
}

void ShopManager::ShowShopData() {
  _isLaidOut = true;
  newShop->SetActive(true);
  SetScrollerSize();
}

void ShopManager::UpdateShopData() { SetShopData(); }

// The safe area less the header, the tab bar and the banner's room.
void ShopManager::SetScrollerSize() {
  const Insets unsafe = Display().SafeInsets();
  _scrollViewRect->Stretch({.top = HEADER_SIZE + unsafe.top,
                            .bottom = static_cast<float>(BOTTOM_SIZE + adHeight) + unsafe.bottom});
  newShop->SetHeight(static_cast<float>(newShop->ContentSize()));
}

void ShopManager::ScrollUp() { _scrollViewRect->SetOffset(0); }

void ShopManager::ToggleScreenVisibilityState(bool isOn) {
  _isScreenOn = isOn;
  if (isOn && !_isLaidOut) SetShopData();
  _scrollViewRect->SetScrollable(isOn);
  newShop->RefreshLayoutGroup();
}

void ShopManager::ActiveLoader() { loaderObject->SetActive(true); }

void ShopManager::OnClickFail() { purchaseFailed->SetActive(false); }

void ShopManager::OnPurchaseComplete(bool success, const StoreItem* item) {
  UpdateShopData();
  // Hidden first: the buy button of a popup in front may have shown this loader.
  loaderObject->SetActive(false);
  if (!_isScreenOn) return;
  if (!success) {
    if (Http().IsReachable()) return OnClickFail();
    return Find<MainSceneManager>()->popupsManager->ShowPopup("GenericOfflinePopupScene");
  }
  if (!item || item->type == STORE_ITEM_TYPE::PROMOTION) return;
  Find<HomeManager>()->ManualLock(kLockName, true);
  _purchasedItem = *item;
  Get<SFXManager>().PlayPurchaseTap();
  purchaseComplete->SetActive(true);
  purchaseComplete->SetData(*item);
  SetScrollerSize();
}

// The Home tab takes no press while the home is locked, so the lock is let go for it and held
// again while the contents fly; the flight's last step lets it go.
void ShopManager::OnPurchaseCompletePopupClosed() {
  HomeManager& home = *Find<HomeManager>();
  home.ManualLock(kLockName, false);
  Find<MainSceneManager>()->bottomBarManager->OnHomeButtonPressed();
  if (!_purchasedItem) return;
  home.ManualLock(kLockName, true);
  ShowItemContentAnimations(*_purchasedItem);
}

Task<> ShopManager::ShowItemContentAnimations(StoreItem item) {
  using namespace purchase_flights;
  const HomeLockRelease release(*this, kLockName);
  co_await WaitMs(kStartMs);
  if (item.coins >= 1) {
    FlyCash(*this, item.coins);
    co_await WaitMs(kFlightMs);
  }
  if (!item.packs.empty()) {
    co_await WaitMs(kPackMs);
    const StorePack& pack = item.packs.front();
    FlyCards(*this, pack.packId - 1, pack.amount * _cardsInPack);
  }
  if (!item.cards.empty()) {
    FlyCards(*this, item.cards.front().cardId - 1, item.cards.front().amount);
    co_await WaitMs(kFlightMs);
  }
  HomePlayManager& deck = *Find<HomePlayManager>();
  if (item.unlimitedCards > 0) {
    deck.PlayInfinityReward(item.unlimitedCards);
    co_await WaitMs(kBoostersMs);
    deck.CheckCardsAndAdjustStatus(false, false);
  }
  if (!item.boosters.empty()) {
    co_await WaitMs(kBoostersMs);
    FlyBoosters(*this, item.boosters);
    if (item.type != STORE_ITEM_TYPE::CASH) Find<HomeManager>()->UpdateHomeData();
  }
}

}  // namespace mm
