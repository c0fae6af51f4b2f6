/*
 * Sells a deck refill for cash and opens the shop popup when the cash falls short. A purchase
 * records how many cards were bought, and the card flight starts only after this popup has been
 * hidden. The close button, the refill and a purchase in the shop all end in ClosePopup.
 */
#include "shop/offers/refill_popup.h"

#include "cards/play_deck/home_play_manager.h"
#include "cards/rewards/claim_flows.h"
#include "core/data/data_manager.h"
#include "engine/core/waits.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/popups_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "platform/strings.h"
#include "shop/popups/shop_popup_scene.h"
#include "shop/success/purchase_flights.h"

namespace mm {
namespace {

constexpr char kSceneName[] = "RefillPopupScene";
constexpr float kFlightDelay = 0.25f;
constexpr int kRegularCardIndex = 0;

// The cards fly once the popup has gone, so the home owns the flight.
Task<> FlyRefill(HomeManager& home, int cards) {
  home.homePlayManager->AnimationStarted();
  // The coroutine holds the home by reference across two waits, about half a second in total, so
  // the home must outlive it.
  co_await WaitSeconds(kFlightDelay);
  purchase_flights::FlyCards(home, kRegularCardIndex, cards);
  co_await WaitSeconds(kFlightDelay);
}

}  // namespace

void RefillPopupManager::Build() {
  auto& popup = kit::Popup(Root(), {.title = "More Cards", .onClose = [this] { ClosePopup(); }});
  Node& stage = kit::Group(popup, {.width = 800, .height = 400});
  stage.ClipChildren(36);
  stage.Add<ColorFill>(kit::Violet.lip, kit::Violet.top).Stretch();
  kit::Rays(stage, kit::Gold.top.WithAlpha(0.45f), {.width = 1000});
  kit::Sparkles(stage, {.width = 800, .height = 400});
  // The two cards mirror each other: the one at -150 is rotated by 12 degrees, the one at 150 by
  // -12.
  for (const float x : {-150.f, 150.f}) {
    kit::Picture(stage, "RoruziZeriz/big_cards/card_1",
                 {.at = {x, -10}, .width = 190, .rotation = x > 0 ? -12.f : 12.f});
  }
  kit::Bob(kit::Picture(stage, "RoruziZeriz/big_cards/pack_1", {.width = 250}), 10);
  auto& hub = Get<DataManager>();
  kit::Label(popup, "Fill your deck up to " + std::to_string(hub.GetDefaultPackSize()) + " cards!",
             kit::InkText(52), {.width = popup.InnerWidth()});
  auto& refill = kit::Button(popup, WithThousands(hub.getPackRefillCost()), kit::Green,
                             {.name = "RefillButton"});
  refill.SetIcon("icons/cash");
  refill.SetClickSound("ui/purchase_tap");
  refill.OnClick([this] { OnClickRefill(); });
  kit::Button(popup, "Get Cash", kit::Blue,
              {.name = "RefillShopButton", .width = 400, .height = 120})
      .OnClick([this] { OpenShop(); });
}

// Cash exactly at the cost buys the refill.
void RefillPopupManager::OnClickRefill() {
  auto& root = Get<WexaMain>();
  auto& hub = Get<DataManager>();
  if (!root.CanPurchaseWithCash(hub.getPackRefillCost())) return OpenShop();
  // The returned count is kept for the flight, which ClosePopup starts later. The balances are
  // refreshed after the purchase so that they show the reduced cash.
  _cardsAmountToAnimate = hub.BuyDefaultPack();
  _playCardsAnimation = true;
  root.UpdateCashBalances();
  ClosePopup();
}

void RefillPopupManager::OpenShop() {
  Find<MainSceneManager>()->popupsManager->ShowInnerPopup("ShopPopupScene",
                                                          {this, [this] { OnShopLoaded(); }});
}

void RefillPopupManager::OnShopLoaded() {
  if (const auto shop = Find<ShopPopupScene>()) {
    // A purchase made in the shop closes this popup as well. The shop has to be loaded before it
    // can be found, hence the subscription in this callback.
    shop->ShopPopupClosedAfterPurchase.Subscribe(*this, [this] { ClosePopup(); });
  }
}

Task<> RefillPopupManager::ClosePopup() {
  // Lets the first call through and stops the rest, as a close tap may coincide with a refill or a
  // shop purchase while the popup animates out.
  if (std::exchange(_isClosing, true)) co_return;
  co_await kit::PopOut(Root());
  const auto home = Find<HomeManager>();
  // -1 stands for "nothing bought". A purchase that returned 20 sends 20 cards flying, and even a
  // count of 0 passes the check below.
  const int cards = _playCardsAnimation ? _cardsAmountToAnimate : -1;
  // The callback captures the home and the count by value instead of this popup, which may be gone
  // by the time it runs.
  home->homeInteractorsManager->HidePopup(kSceneName, {home.Get(), [home, cards] {
                                                         home->IsHomePopupsOpen = false;
                                                         if (cards >= 0) FlyRefill(*home, cards);
                                                       }});
}

}  // namespace mm
