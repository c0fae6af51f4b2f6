/*
 * Builds the card that sells one bundle and runs its purchase up to the answer. `SetData` fills a
 * card that `Build` has already laid out, and keeps the store key that a press of the buy button
 * later sends to `DataManager`. The press locks the button; `handlePurchaseComplete` unlocks it on
 * a failure, whichever item that was for. `ShowShopLoader` finds the shop through the scene, so
 * the card holds no reference to it.
 */
#include "shop/offers/shop_bundle.h"

#include "core/data/data_manager.h"
#include "kit/kit.h"
#include "platform/strings.h"
#include "shop/popups/shop_popup_scene.h"
#include "shop/screen/shop_manager.h"

namespace mm {
namespace {

// Searched for in the lowercased name, so it must stay in lower case itself.
constexpr std::string_view kBundleWord = "bundle";
constexpr char kNamesFolder[] = "bundels_names/bundle_";
// The name's middle below the card's top: on the coloured inside, clear of the frame's rim.
constexpr float kTitleBelowTop = 90;
// The contents' middle: above the buy button, or halfway between the name and the card's foot
// when there is none.
constexpr float kSlotsY = 40;
constexpr float kSlotsYWithoutButton = -30;

}  // namespace

// An open popup registers itself in `shopPopupSceneInstance` and clears it on closing, which is
// how the choice is made here. With no `ShopManager` to be found, no loader shows.
void ShowShopLoader(const Object& context) {
  const auto shop = context.Find<ShopManager>();
  if (!shop) return;
  if (const Ref<ShopPopupScene> popup = shop->shopPopupSceneInstance) return popup->ActiveLoader();
  shop->ActiveLoader();
}

void ShopBundle::Build() {
  SetSize(kSize);
  const kit::Hue& hue = bundleType == BundleType::Special ? kit::Gold : kit::Blue;
  kit::Panel(*this, kit::Surface::Frame, {.width = kSize.x, .height = kSize.y});
  // On the 900 by 620 card the slab measures 844 by 524, which leaves 28 of the frame at each
  // side.
  auto& inside =
      kit::Slab(*this, hue, {.at = {0, 20}, .width = kSize.x - 56, .height = kSize.y - 96});
  kit::Rays(inside, kWhite.WithAlpha(0.25f), {.width = kSize.x});
  // Hidden at first: the text title stands in until `SetNameImage` finds art for the bundle.
  bundleNameImg = kit::Picture(
      *this, "bundels_names/bundle_fun",
      {.anchor = Anchor::Top, .at = {0, 10}, .width = 560, .height = 150, .active = false});
  _title = kit::Label(*this, "", kit::TitleText(64),
                      {.anchor = Anchor::Top, .at = {0, -kTitleBelowTop}, .width = 700});
  auto& slots = kit::RowOf(*this, 10, {.at = {0, kSlotsY}});
  _slots = slots;
  cashContainer = slots.Add<ShopBundleItem>();
  packContainer = slots.Add<ShopBundleItem>();
  for (int index = 0; index < kBoosterSlots; ++index)
    boostersContainer.push_back(slots.Add<ShopBundleItem>());
  buyButton = kit::Button(
      *this, "", kit::Green,
      {.name = "BuyBundle", .anchor = Anchor::Bottom, .at = {0, 20}, .width = 420, .height = 140});
  buyButton->OnClick([this] { onClick(); });
}

void ShopBundle::HideBuyButton() {
  buyButton->SetActive(false);
  _slots->SetY(kSlotsYWithoutButton);
}

void ShopBundle::OnCreate() {
  Get<DataManager>().handlePurchaseComplete.Subscribe(*this, &ShopBundle::OnPurchaseComplete);
}

// A failed or cancelled purchase leaves the offer buyable again.
void ShopBundle::OnPurchaseComplete(bool success, const StoreItem* /*item*/) {
  if (!success) EnableBuyButton();
}

void ShopBundle::SetData(const StoreItem& item) {
  reciveValue = std::to_string(item.coins);
  store_id = item.store_key;
  buyButton->SetCaption(item.price);
  SetNameImage(item.name);
  // The slots are fixed and get reused: with two boosters the third slot is switched off, and with
  // five only the first three are shown.
  for (size_t index = 0; index < boostersContainer.size(); ++index) {
    const bool has = index < item.boosters.size();
    boostersContainer[index]->SetActive(has);
    // This can hide the slot again, when the booster has no settings or no picture.
    if (has) boostersContainer[index]->SetItemData(&item.boosters[index], nullptr, 0, bundleType);
  }
  // Two nulls select the cash branch: 30000 coins read "30,000" over the large pile.
  cashContainer->SetItemData(nullptr, nullptr, item.coins, bundleType);
  if (item.cards.empty()) {
    packContainer->SetActive(false);
  } else {
    packContainer->SetItemData(nullptr, &item.cards.front(), 0, bundleType);
  }
}

// The first word of a bundle's name picks its name art; a name of one word keeps the art shown.
void ShopBundle::SetNameImage(const std::string& name) {
  const std::string lower = ToLower(name);
  const size_t space = lower.find(' ');
  _title->SetText(name);
  if (lower.find(kBundleWord) == std::string::npos || space == std::string::npos) return;
  // "Fun Bundle" gives "bundels_names/bundle_fun". When that picture does not exist, the text
  // title set above stays in view.
  const Sprite sprite = kNamesFolder + lower.substr(0, space);
  if (!Pictures().Exists(sprite)) return;
  bundleNameImg->SetSprite(sprite);
  bundleNameImg->SetActive(true);
  _title->SetActive(false);
}

void ShopBundle::onClick() {
  // Locked before the request goes out, so that a second tap cannot buy again while the first is
  // pending.
  buyButton->SetInteractable(false);
  ShowShopLoader(*this);
  Get<DataManager>().BuyStoreItem(store_id);
}

void ShopBundle::EnableBuyButton() { buyButton->SetInteractable(true); }

}  // namespace mm
