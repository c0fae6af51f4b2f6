/*
 * Shows the shop as a popup and carries a purchase from the store's answer to the closing of the
 * scene. `OnPurchaseComplete` hands the bought item to the success list; when that closes,
 * `ShowItemContentAnimations` hides the window, flies the contents one kind after another and
 * calls `CloseScene`. A promotion skips the list and closes at once. `_purchasedItem` carries the
 * item between these steps.
 */
#include "shop/popups/shop_popup_scene.h"

#include "core/data/data_manager.h"
#include "engine/core/waits.h"
#include "home/audio/sfx_manager.h"
#include "home/balances/cash_balance_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_lock_release.h"
#include "home/widgets/loader_object_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/popups_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/events/promotions/promotion_manager.h"
#include "platform/http.h"
#include "shop/popups/purchase_failed.h"
#include "shop/screen/new_shop.h"
#include "shop/screen/shop_manager.h"
#include "shop/success/purchase_flights.h"
#include "shop/success/purchase_success.h"

namespace mm {
namespace {

// The pause after each flight of cash or cards, so that the next one does not start on top of it.
constexpr int kFlightMs = 2000;
constexpr int kBoostersMs = 1000;
constexpr float kContentWidth = 1080;
constexpr float kFadeSeconds = 0.2f;
constexpr char kSceneName[] = "ShopPopupScene";
constexpr char kLockName[] = "Purchase success";

}  // namespace

void ShopPopupScene::Build() {
  // The shop itself hangs from `_window`, while the loader, the failure message and the success
  // list are children of the scene. `SetActiveMainObjects(false)` can therefore hide the shop and
  // leave the flights visible.
  _window = kit::Group(*this);
  _window->Stretch();
  kit::Dimmer(*_window);
  kit::NightBackdrop(*_window);
  kit::Glow(*_window, kit::Pink.bottom.WithAlpha(0.45f), {.width = 1600});
  scrollView = _window->Add<ScrollView>();
  newShop = scrollView->SetContent<NewShop>();
  newShop->SetWidth(kContentWidth);
  BuildHeader(*_window);
  loaderObject = Add<LoaderObjectManager>();
  loaderObject->SetActive(false);
  purchaseFailed = Add<PurchaseFailed>([this] { OnClickFail(); });
  purchaseComplete = Add<PurchaseSuccess>();
  SetBackAction([this] { CloseScene(); });
}

void ShopPopupScene::BuildHeader(Node& frame) {
  auto& header = kit::Panel(frame, kit::Surface::Bar,
                            {.anchor = Anchor::Top, .height = HEADER_SIZE, .pivot = Anchor::Top});
  header.StretchWidth(-20, -20);
  // With a safe inset of 60 the bar's Y is -40, so it covers 40 to 254 below the screen's top.
  header.SetY(20 - Display().SafeInsets().top);
  kit::TitlePlate(header, "Shop", kit::Pink, {.at = {110, -10}, .width = 360, .height = 130});
  Placed(header.Add<CashBalanceManager>(), {.anchor = Anchor::Left, .at = {230, -10}});
  kit::CloseButton(header, {.anchor = Anchor::Right, .at = {-100, -10}}).OnClick([this] {
    CloseScene();
  });
}

// A second press of a button that opens the shop loads a second popup over the first, which the
// player could not close: closing goes by the scene's name.
void ShopPopupScene::OnCreate() {
  // Leaves before any subscription, so the duplicate neither takes the first popup's place in
  // `shopPopupSceneInstance` nor handles a purchase twice.
  if (Scenes().Loaded(kSceneName).Get() != this) return Destroy();
  if (const auto shop = Find<ShopManager>()) shop->shopPopupSceneInstance = this;
  auto& hub = Get<DataManager>();
  hub.handlePurchaseComplete.Subscribe(*this, &ShopPopupScene::OnPurchaseComplete);
  purchaseComplete->PopupClosed.Subscribe(*this, &ShopPopupScene::OnPurchaseCompletePopupClosed);
  Get<PromotionManager>().HandlePromotionsChange.Subscribe(*this, &ShopPopupScene::UpdateShopData);
  _cardsInPack = hub.GetDefaultPackSize();
}

void ShopPopupScene::OnStart() {
  newShop->SetItemsData(true);
  newShop->SetActive(true);
  // The same inset of 60 starts the list at 214 + 60 = 274, which is 20 below the bar's foot.
  scrollView->Stretch({.top = HEADER_SIZE + Display().SafeInsets().top});
  newShop->SetHeight(static_cast<float>(newShop->ContentSize()));
  kit::PopIn(*_window);
}

void ShopPopupScene::UpdateShopData() { newShop->SetItemsData(true); }

void ShopPopupScene::ActiveLoader() { loaderObject->SetActive(true); }

void ShopPopupScene::OnClickFail() { purchaseFailed->SetActive(false); }

void ShopPopupScene::SetActiveMainObjects(bool isActive) { _window->SetActive(isActive); }

void ShopPopupScene::OnPurchaseComplete(bool success, const StoreItem* item) {
  loaderObject->SetActive(false);
  if (!success) {
    if (Http().IsReachable()) return OnClickFail();
    return Find<MainSceneManager>()->popupsManager->ShowPopup("GenericOfflinePopupScene");
  }
  Get<SFXManager>().PlayPurchaseTap();
  // A success without an item has nothing to list or fly, so the sound is its only sign and the
  // popup stays open.
  if (!item) return;
  // Copied, because the contents fly in a later event, when the pointer may no longer hold.
  _purchasedItem = *item;
  if (item->type == STORE_ITEM_TYPE::PROMOTION) {
    CloseScene();
    return;
  }
  purchaseComplete->SetActive(true);
  purchaseComplete->SetData(*item);
  Get<PlatformGames>().UpdateOnPurchase();
}

void ShopPopupScene::OnPurchaseCompletePopupClosed() {
  if (_purchasedItem) ShowItemContentAnimations(_purchasedItem);
}

// A fully watched ad brings no item: nothing flies, but `animationStarted` is still raised before
// the popup closes. An ad cut short closes it without that event.
void ShopPopupScene::AdFinished(bool watchedAllAd) {
  if (watchedAllAd) {
    ShowItemContentAnimations(std::nullopt);
  } else {
    CloseScene();
  }
}

void ShopPopupScene::InvokePopupClosedAfterPurchase() {
  if (_purchasedItem) ShopPopupClosedAfterPurchase.Raise();
}

// Inside a level nothing flies: the home is not on screen. The success list locked the home as
// it closed, and the flight lets it go at its end, or when the popup is closed under it.
Task<> ShopPopupScene::ShowItemContentAnimations(std::optional<StoreItem> item) {
  using namespace purchase_flights;
  // Has to be a named local: a temporary would end on this line, and its hold on the lock's
  // release with it.
  const HomeLockRelease release(*this, kLockName);
  animationStarted.Raise();
  SetActiveMainObjects(false);
  // Raised before the flights and before `CloseScene`, so a listener must not take the scene for
  // gone.
  InvokePopupClosedAfterPurchase();
  if (item && !Scenes().IsLoaded("GamesPort")) {
    if (item->coins >= 1) {
      FlyCash(*this, item->coins);
      co_await WaitMs(kFlightMs);
    }
    if (!item->cards.empty()) {
      // Only the first card entry flies. Its id is passed one lower, as in the pack pictures of
      // the bundle card: id 3 goes as 2.
      FlyCards(*this, item->cards.front().cardId - 1, item->cards.front().amount);
      co_await WaitMs(kFlightMs);
    }
    for (const StorePack& pack : item->packs) {
      // Packs fly as single cards: two packs with a default size of 5 make 10.
      FlyCards(*this, pack.packId - 1, pack.amount * _cardsInPack);
      co_await WaitMs(kFlightMs);
    }
    // With cash and one pack, the boosters start after 2000 + 2000 + 1000 = 5000 ms.
    co_await WaitMs(kBoostersMs);
    FlyBoosters(*this, item->boosters);
  }
  CloseScene();
}

// The close button, the back action and the end of a flight can all arrive here. The first call
// sets the flag, and later ones return, so `popupClosed` is raised once.
Task<> ShopPopupScene::CloseScene() {
  if (std::exchange(_isClosing, true)) co_return;
  // The shield of the whole scene keeps a last tap from what lies below until it has gone.
  Animate(*_window).FadeTo(0, kFadeSeconds);
  co_await kit::PopOut(*this);
  popupClosed.Raise();
  if (const auto shop = Find<ShopManager>()) {
    // Cleared before the tab refreshes, so that `ShowShopLoader` turns to the tab's own loader
    // from here on.
    shop->shopPopupSceneInstance = {};
    shop->SetShopData();
  }
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::PLAY_GAME, SCREEN_TYPE::SHOP_POPUP, false);
  WexaMain& root = Get<WexaMain>();
  // The callback is tied to `root` and captures nothing of this popup, since the scene being
  // unloaded is this one.
  root.UnloadScene(kSceneName, {&root, [&root] { root.UpdateCashBalances(); }});
}

}  // namespace mm
