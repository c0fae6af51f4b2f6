/*
 * Draws what the shop's list sells and starts the purchases. The shared base keeps a copy of the
 * item, whose key the price button sends to the store. Cash cards take their picture by position,
 * and one without a picture leaves the grid. Bundle cards take their art by store key and are
 * filled in two steps, SetBundleData for the card and SetContents for its row. Build must have
 * made the price button before any item is set.
 */
#include "shop/screen/shop_cards.h"

#include <fmt/format.h>
#include <array>

#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "kit/kit.h"
#include "platform/strings.h"
#include "shop/offers/shop_bundle.h"
#include "shop/success/purchase_success_item.h"

namespace mm {
namespace {

constexpr int kCashColumns = 3;
constexpr float kCashSpacing = 36;
constexpr int kBundleArts = 5;
// The well of a bundle's card, less its margins.
constexpr float kContentsWidth = 840;

struct KeyedArt {
  std::string_view storeKey;
  BundleItem::Art art;
};

// Each row gives the picture, the value badge and the idle motion, in that order. The array's size
// is fixed by kBundleArts, so another row does not compile until that is raised.
constexpr std::array<KeyedArt, kBundleArts> kBundleArt{{
    {"com.quarble.bundle.a", {0, 0, 0}},
    {"com.quarble.bundle.b", {1, 1, 1}},
    {"com.quarble.bundle.c", {2, 2, 1}},
    {"com.quarble.bundle.d", {3, 3, 1}},
    {"com.quarble.bundle.e", {4, 4, 2}},
}};

}  // namespace

void ShopGenericItem::SetItemData(const StoreItem& item) {
  // Kept as a copy because OnClick reads the key long after the caller's item may be gone.
  _item = item;
  _price->SetCaption(item.price);
  _price->SetName("Buy." + item.store_key);
}

kit::PushButton& ShopGenericItem::AddPriceButton(Node& parent, const Spot& spot) {
  _price = kit::Button(parent, "", kit::Green, spot);
  // OnClick plays the purchase tap itself, so the button gets no sound of its own.
  _price->SetClickSound({});
  _price->OnClick([this] { OnClick(); });
  return *_price;
}

void ShopGenericItem::OnClick() {
  Get<SFXManager>().PlayPurchaseTap();
  // Shown before the store is asked, so that a result arriving at once still finds the loader up
  // and can hide it.
  ShowShopLoader(*this);
  Get<DataManager>().BuyStoreItem(_item.store_key);
}

Sprite CashContainer::CashImage(int position) { return fmt::format("shop/cash_{}", position); }

void CashContainer::Build() {
  SetSize(kSize);
  kit::Panel(*this, kit::Surface::White, {.width = kSize.x, .height = kSize.y});
  auto& well = kit::Panel(*this, kit::Surface::Lavender,
                          {.anchor = Anchor::Top,
                           .at = {0, -16},
                           .width = kSize.x - 32,
                           .height = 250,
                           .pivot = Anchor::Top});
  kit::Glow(well, kit::Gold.top.WithAlpha(0.6f), {.width = 260});
  cashImage = kit::Picture(well, CashImage(0), {.at = {0, -4}, .width = 250, .height = 210});
  _value = kit::Label(*this, "", kit::InkText(56), {.at = {0, -60}, .width = kSize.x - 30});
  AddPriceButton(*this, {.anchor = Anchor::Bottom, .at = {0, 34}, .width = 280, .height = 110});
}

bool CashContainer::SetCashData(const StoreItem& item, int position) {
  const Sprite picture = CashImage(position);
  // Checked before anything on the card changes, so a false return leaves it as Build made it.
  // Position 4, for example, needs the picture "shop/cash_4".
  if (!Pictures().Exists(picture)) return false;
  _id = position;
  SetItemData(item);
  _value->SetText(WithThousands(item.coins));
  cashImage->SetSprite(picture);
  return true;
}

void CashGridNewShop::Build() {
  // Three cells and the two gaps between them: 320 * 3 + 36 * 2 = 1032.
  const float width = CashContainer::kSize.x * kCashColumns + kCashSpacing * (kCashColumns - 1);
  kit::TitlePlate(*this, "Cash", kit::Gold, {.width = 420, .height = 120});
  _grid =
      Add<GridLayout>(kCashColumns, CashContainer::kSize, LayoutOptions{.spacing = kCashSpacing});
  _grid->SetWidth(width);
}

void CashGridNewShop::AddCash(const StoreItem& item, int position) {
  auto& cash = _grid->Add<CashContainer>();
  // The cell has to exist before its data can be set, so a refused one is taken out again and
  // leaves no blank card in the grid.
  if (!cash.SetCashData(item, position)) cash.Destroy();
}

BundleItem::Art BundleItem::ArtForKey(const std::string& storeKey) {
  for (const KeyedArt& keyed : kBundleArt) {
    if (keyed.storeKey == storeKey) return keyed.art;
  }
  // The defaults are -1 in all three fields. SetBundleData then keeps the picture from Build,
  // shows no badge and starts no motion; 0 would not do, as it is a real index.
  return {};
}

void BundleItem::Build() {
  SetSize(kSize);
  _bundleImage = kit::Picture(*this, "shop/bundle_0", {.width = kSize.x, .height = kSize.y});
  _name = kit::Label(*this, "", kit::TitleText(70),
                     {.anchor = Anchor::Top, .at = {0, -70}, .width = 620});
  _contents = kit::RowOf(*this, 6, {.at = {0, 10}});
  AddPriceButton(*this, {.anchor = Anchor::Bottom, .at = {0, 56}, .width = 380, .height = 130});
  _valueBadge = kit::Picture(
      *this, "shop/value_0",
      {.anchor = Anchor::TopLeft, .at = {110, -90}, .width = 190, .rotation = 12, .active = false});
  // The ribbon is the parent of the text that comes back, and it is the parent that is kept, so
  // switching it hides band and caption together.
  _mostPopular = kit::Ribbon(*this, "Most Popular", kit::Pink,
                             {.anchor = Anchor::Top, .at = {0, -66}, .width = 520, .height = 120})
                     .Parent();
  _bestOffer = kit::Ribbon(*this, "Best Offer", kit::Gold,
                           {.anchor = Anchor::Top, .at = {0, -66}, .width = 520, .height = 120})
                   .Parent();
  _mostPopular->SetActive(false);
  _bestOffer->SetActive(false);
}

void BundleItem::SetBundleData(const StoreItem& item) {
  SetItemData(item);
  _name->SetText(item.name);
  _art = ArtForKey(item.store_key);
  if (_art.picture >= 0) _bundleImage->SetSprite(fmt::format("shop/bundle_{}", _art.picture));
  if (_art.valueBadge >= 0) {
    _valueBadge->SetSprite(fmt::format("shop/value_{}", _art.valueBadge));
    _valueBadge->SetActive(true);
  }
  PlayIdleAnimation(_art.idleAnimation);
  _mostPopular->SetActive(item.isPopular);
  _bestOffer->SetActive(item.isBestOffer);
  // The name and the ribbons share the top of the card, at -70 and -66, so the name gives way to
  // either ribbon.
  _name->SetActive(!item.isPopular && !item.isBestOffer);
}

void BundleItem::SetContents(const StoreItem& item) {
  _contents->Add<ShopBundleItem>().SetItemData(nullptr, nullptr, item.coins, BundleType::Generic);
  if (!item.cards.empty()) {
    _contents->Add<ShopBundleItem>().SetItemData(nullptr, &item.cards.front(), 0,
                                                 BundleType::Generic);
  }
  for (const StoreBooster& booster : item.boosters)
    _contents->Add<ShopBundleItem>().SetItemData(&booster, nullptr, 0, BundleType::Generic);
  if (item.unlimitedCards > 0) {
    // Built by hand at the size of a ShopBundleItem, so the row spaces it like its other entries.
    Node& unlimited = kit::Group(
        *_contents, {.width = ShopBundleItem::kSize.x, .height = ShopBundleItem::kSize.y});
    kit::Picture(unlimited, "icons/infinity", {.at = {0, 24}, .width = 150});
    kit::Label(unlimited, PurchaseSuccessItem::GetHoursOrMinutesBySeconds(item.unlimitedCards),
               kit::TitleText(44), {.anchor = Anchor::Bottom, .at = {0, 24}});
  }
  // Measured once every entry is in. A row 1050 wide is scaled by 840 / 1050 = 0.8, while one of
  // 840 or less keeps its size and is not enlarged.
  const float width = _contents->Size().x;
  if (width > kContentsWidth) _contents->SetUnitScale(kContentsWidth / width);
}

// The five bundle keys each play one of three idle motions.
void BundleItem::PlayIdleAnimation(int index) {
  switch (index) {
    case 0:
      kit::Pulse(*_price, 0.04f, 1.6f);
      break;
    case 1:
      kit::Sparkles(*this, {.width = kSize.x - 120, .height = kSize.y - 160});
      break;
    case 2:
      kit::Sparkles(*this, {.width = kSize.x - 120, .height = kSize.y - 160});
      kit::Pulse(*_price, 0.05f, 1.2f);
      break;
    // Reached with -1, the index of a bundle whose key is not in the table; the card then stays
    // still.
    default:
      break;
  }
}

}  // namespace mm
