/*
 * Shows the special store item's price next to a struck-out reference price, and turns into the
 * purchase confirmation once a purchase succeeds. OnStart fills in the offer and subscribes to
 * purchase results; OnPurchaseComplete swaps the window for the confirmation, whose claim button
 * updates the home. The close button, the claim and an incomplete catalogue all leave through
 * CloseButtonPressed.
 */
#include "shop/offers/first_time_offer_popup.h"

#include <algorithm>

#include "cards/play_deck/home_play_manager.h"
#include "core/data/data_manager.h"
#include "core/data/i_store_service.h"
#include "home/balances/cash_balance_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/platform_games.h"
#include "kit/kit.h"
#include "shop/offers/shop_bundle.h"
#include "shop/screen/shop_manager.h"
#include "shop/success/purchase_complete.h"

namespace mm {
namespace {

constexpr char kSceneName[] = "FirstTimeOfferPopup";
constexpr float kCashY = -120;

// Returns the first match as a pointer into the caller's vector, so it is valid only while that
// vector is unchanged.
const StoreItem* FindItem(const std::vector<StoreItem>& items, auto test) {
  const auto found = std::ranges::find_if(items, test);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

void FirstTimeOfferPopupManager::Build() {
  auto& popup = kit::Popup(
      Root(),
      {.title = "Welcome Offer", .onClose = [this] { CloseButtonPressed(); }, .width = 1000});
  _window = &popup.Frame();
  kit::TagPill(popup, "One time only!", {.width = 420, .height = 70});
  Node& prices = kit::RowOf(popup, 40);
  originalPrice = kit::Label(prices, "", kit::InkText(60));
  kit::Picture(prices, "icons/arrow", {.width = 80});
  newPrice = kit::Label(prices, "", kit::TitleText(84));
  // The bar is a child of the price label, tilted by 10 degrees, so it crosses the old price out
  // and moves with it.
  Node& strike = kit::Panel(*originalPrice, kit::Surface::Plain, {.width = 200, .height = 8});
  strike.SetColor(kit::Red.bottom);
  strike.SetRotation(-10);
  shopBundle = popup.Add<ShopBundle>(BundleType::Special);
  cashBalanceManager =
      Placed(Add<CashBalanceManager>(),
             {.anchor = Anchor::Top, .at = {0, kCashY - Display().SafeInsets().top}});
  purchaseComplete = Add<PurchaseComplete>();
  purchaseComplete->ClaimButton().OnClick([this] { OnPurcahseSuccessClick(); });
}

void FirstTimeOfferPopupManager::OnStart() {
  // Raised above the dimmer, the balance covers the home's own pill rather than doubling it.
  if (const auto home = Find<HomeManager>()) {
    cashBalanceManager->SetGlobalPosition(home->cashBalanceManager->GlobalPosition());
  }
  const auto& items = Get<DataManager>().StoreService->StoreItems();
  const StoreItem* offer =
      FindItem(items, [](const StoreItem& item) { return item.type == STORE_ITEM_TYPE::SPECIAL; });
  const StoreItem* reference =
      FindItem(items, [](const StoreItem& item) { return item.id == kReferenceItemId; });
  // Closing here skips the subscription below, so a popup without an offer never handles a
  // purchase.
  if (!offer || !reference) {
    CloseButtonPressed();
    return;
  }
  shopBundle->SetData(*offer);
  originalPrice->SetText(reference->price);
  newPrice->SetText(offer->price);
  Get<DataManager>().handlePurchaseComplete.Subscribe(
      *this, &FirstTimeOfferPopupManager::OnPurchaseComplete);
}

void FirstTimeOfferPopupManager::OnClick() { shopBundle->onClick(); }

void FirstTimeOfferPopupManager::OnPurchaseComplete(bool success, const StoreItem* item) {
  // A failed purchase leaves the window as it is, so the player can try again.
  if (!success || !item) return;
  if (const auto shop = Find<ShopManager>()) shop->SetShopData();
  Find<HomeManager>()->UpdateHomeData();
  purchaseComplete->SetData(*item);
  purchaseComplete->SetActive(true);
  // Hiding the window also tells CloseButtonPressed that there is nothing left to animate.
  _window->SetActive(false);
  Get<PlatformGames>().UpdateOnPurchase();
}

void FirstTimeOfferPopupManager::OnPurcahseSuccessClick() {
  Find<HomeManager>()->UpdateHomeData();
  Find<HomePlayManager>()->OnNewPackAchieved(false, false);
  CloseButtonPressed();
}

Task<> FirstTimeOfferPopupManager::CloseButtonPressed() {
  // The exchange yields the old value: the first call gets false and goes on, later ones get true
  // and stop. Without it, a second tap during the animation would hide the popup twice.
  if (std::exchange(_isClosing, true)) co_return;
  if (_window->IsActiveSelf()) co_await kit::PopOut(*_window);
  Find<HomeInteractorsManager>()->HidePopup(kSceneName);
}

}  // namespace mm
