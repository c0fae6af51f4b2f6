/*
 * Shows one bought item full screen and, on the claim, can fly its contents into the home. SetData
 * picks one of three looks: a single picture with the name, a new-art bundle picture, or the
 * bundle card. OnClick then hides the page and either reports the close at once or starts
 * FlyContents, which plays the rewards one after another and reports the close at its end.
 * ResetPage clears the previous look before the next is chosen.
 */
#include "shop/success/purchase_complete.h"

#include <fmt/format.h>
#include <array>

#include "cards/rewards/claim_flows.h"
#include "core/data/data_manager.h"
#include "engine/core/waits.h"
#include "home/audio/sfx_manager.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"
#include "platform/preferences.h"
#include "shop/offers/shop_bundle.h"
#include "shop/success/purchase_flights.h"

namespace mm {
namespace {

// An item with one pack entry and one card entry, but no multiplier or boosters, closes the page
// after 250 + 250 + 500 + 1000 = 2000 ms.
constexpr int kStepMs = 250;
constexpr int kSettleMs = 500;
constexpr int kEndMs = 1000;
// The position in this array picks the picture: the third key has index 2 and shows
// "shop/bundle_2".
constexpr std::array<std::string_view, 5> kNewBundleKeys{
    "com.quarble.bundle.a", "com.quarble.bundle.b", "com.quarble.bundle.c", "com.quarble.bundle.d",
    "com.quarble.bundle.e"};

// The home owns the flight, which goes on after the page has gone.
Task<> FlyContents(HomeManager& home, StoreItem item, Ref<PurchaseComplete> page) {
  // The item is taken by value because this coroutine outlives the click that started it; a
  // reference into the page could dangle at a later step.
  auto& hub = home.Get<DataManager>();
  home.Find<MainSceneManager>()->bottomBarManager->OnHomeButtonPressed();
  if (item.coins > 0) purchase_flights::FlyCash(home, item.coins);
  for (const StorePack& pack : item.packs) {
    co_await WaitMs(kStepMs);
    purchase_flights::FlyCards(home, pack.packId, hub.GetCardsAmountReturn());
  }
  for (const StoreCard& card : item.cards) {
    co_await WaitMs(kStepMs);
    purchase_flights::FlyCards(home, card.cardId, card.amount);
  }
  co_await WaitMs(kSettleMs);
  if (item.unlimitedCards > 0) {
    co_await WaitMs(kStepMs);
    home.Make<GenericClaimRewardFlow>("RoruziZeriz/multiplier", REWARD_TYPE::CASH_MULTIPLIER, 1);
  }
  for (const StoreBooster& booster : item.boosters) {
    co_await WaitMs(kStepMs);
    home.Make<GenericClaimRewardFlow>(
        fmt::format("RoruziZeriz/big_boosters/booster_{}", booster.boosterId),
        REWARD_TYPE::UNLIMITED_BOOSTER, booster.amount);
  }
  if (!item.boosters.empty() && item.type != STORE_ITEM_TYPE::CASH) home.UpdateHomeData();
  co_await WaitMs(kEndMs);
  // The page may have been destroyed during the waits, and then there is no close to report.
  if (page) page->CloseScene();
}

}  // namespace

void PurchaseComplete::Build() {
  Stretch();
  SetName("PurchaseComplete");
  kit::NightBackdrop(*this);
  kit::Rays(*this, kit::Gold.top.WithAlpha(0.4f), {.at = {0, 200}, .width = 1700});
  kit::ConfettiRain(*this);
  _page = kit::ColumnOf(*this, 40);
  kit::Ribbon(*_page, "Thank You!", kit::Pink, {.width = 860});
  Node& stage = kit::Group(*_page, {.width = 960, .height = 700});
  bundleBGImage = kit::Glow(stage, kit::Gold.top.WithAlpha(0.6f), {.width = 900});
  cashPackImage = kit::Picture(stage, "RoruziZeriz/big_cash/cash_2", {.width = 520});
  _newBundleImage = kit::Picture(stage, "shop/bundle_0", {.width = 900, .active = false});
  bundle = stage.Add<ShopBundle>(BundleType::Special);
  bundle->HideBuyButton();
  amount = kit::Label(*_page, "", kit::TitleText(72), {.width = 900});
  tapToText = kit::Label(*_page, "Tap to claim", kit::TitleText(44));
  claimbutton = kit::Button(*_page, "Claim", kit::Green, {.name = "ClaimPurchase"});
  claimbutton->OnClick([this] { OnClick(); });
  SetActive(false);
}

std::optional<Sprite> PurchaseComplete::NewBundleSprite(const std::string& storeKey) {
  for (size_t index = 0; index < kNewBundleKeys.size(); ++index) {
    if (kNewBundleKeys[index] == storeKey) return fmt::format("shop/bundle_{}", index);
  }
  return std::nullopt;
}

void PurchaseComplete::ResetPage() {
  for (Node* part : {static_cast<Node*>(amount.Get()), bundleBGImage.Get(),
                     static_cast<Node*>(cashPackImage.Get()), static_cast<Node*>(bundle.Get()),
                     static_cast<Node*>(_newBundleImage.Get())}) {
    part->SetActive(false);
  }
}

void PurchaseComplete::SetData(const StoreItem& item) {
  // Kept for OnClick, which needs the contents again. Filling the page does not show it;
  // activating it is left to the caller.
  _item = item;
  ResetPage();
  tapToText->SetActive(true);
  amount->SetText(item.name);
  if (item.type == STORE_ITEM_TYPE::CASH || item.type == STORE_ITEM_TYPE::PACK) {
    // A pack is pictured by its first entry, so packId 3 gives "RoruziZeriz/big_cards/pack_3"; a
    // pack item without entries falls back to the cash picture.
    const Sprite picture =
        item.type == STORE_ITEM_TYPE::CASH || item.packs.empty()
            ? Sprite("RoruziZeriz/big_cash/cash_2")
            : fmt::format("RoruziZeriz/big_cards/pack_{}", item.packs.front().packId);
    if (Pictures().Exists(picture)) cashPackImage->SetSprite(picture);
    cashPackImage->SetActive(true);
    amount->SetActive(true);
    return;
  }
  bundleBGImage->SetActive(true);
  if (Prefs().GetInt("store_test") == 1) {
    if (const auto sprite = NewBundleSprite(item.store_key)) _newBundleImage->SetSprite(*sprite);
    _newBundleImage->SetActive(true);
    return;
  }
  amount->SetActive(true);
  bundle->SetActive(true);
  bundle->SetData(item);
}

void PurchaseComplete::OnClick() {
  Get<SFXManager>().PlayGenericTap();
  ResetPage();
  if (!_item) return;
  // With the shop popup loaded, the close is reported at once and no flight starts here. Otherwise
  // FlyContents reports it at its end, well after the page has been hidden.
  if (Scenes().IsLoaded("ShopPopupScene")) {
    CloseScene();
  } else {
    FlyContents(*Find<HomeManager>(), *_item, this);
  }
  SetActive(false);
}

}  // namespace mm
