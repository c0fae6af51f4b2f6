#include "shop/offers/shop_bundle_item.h"

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "core/settings/game_booster.h"
#include "core/settings/pack.h"
#include "kit/kit.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr int kLargeCashAbove = 25000;
constexpr int kMediumCashAbove = 5000;
constexpr int kBoosterGame = 1;
constexpr float kAmountSize = 44;

std::string GlowOf(BundleType bundleType) {
  return bundleType == BundleType::Special ? "orange" : "blue";
}

}  // namespace

void ShopBundleItem::Build() {
  SetSize(kSize);
  _itemImage = kit::Picture(*this, "purchase_items/blue/pile_cash_basic",
                            {.at = {0, 20}, .width = 170, .height = 150});
  _amount = kit::Label(*this, "", kit::TitleText(kAmountSize),
                       {.anchor = Anchor::Bottom, .at = {0, 24}, .width = kSize.x});
}

// Every group of three digits gets its comma, so that a million reads 1,000,000.
std::string ShopBundleItem::SetCommaToAmount(const std::string& amount) {
  const auto number = ParseInt(amount);
  return number ? WithThousands(*number) : amount;
}

std::string ShopBundleItem::SetPropperCashImgByAmount(int amount) {
  if (amount > kLargeCashAbove) return "large";
  if (amount > kMediumCashAbove) return "medium";
  return "basic";
}

bool ShopBundleItem::SetItemData(const StoreBooster* booster, const StoreCard* card, int value,
                                 BundleType bundleType) {
  const std::string glow = GlowOf(bundleType);
  bool shown = true;
  if (booster) {
    shown = SetBooster(*booster, glow);
  } else if (card) {
    shown = SetCard(*card, glow);
  } else {
    _amount->SetText(SetCommaToAmount(std::to_string(value)));
    _itemImage->SetSprite(
        fmt::format("purchase_items/{}/pile_cash_{}", glow, SetPropperCashImgByAmount(value)));
  }
  SetActive(shown);
  return shown;
}

bool ShopBundleItem::SetBooster(const StoreBooster& booster, const std::string& /*glow*/) {
  const auto settings = Get<DataManager>().getGameBoosterById(booster.boosterId, kBoosterGame);
  if (!settings) return false;
  const Sprite sprite = fmt::format("boosters_item/booster_{}", settings->id);
  if (!Pictures().Exists(sprite)) return false;
  _amount->SetText("x" + std::to_string(booster.amount));
  _itemImage->SetSprite(sprite);
  return true;
}

bool ShopBundleItem::SetCard(const StoreCard& card, const std::string& glow) {
  const auto pack = Get<DataManager>().getPackById(card.cardId);
  // The id comes from the server, and may be the least number.
  const Sprite sprite =
      fmt::format("purchase_items/{}/pack_{}", glow, static_cast<int64_t>(card.cardId) - 1);
  if (!pack || !Pictures().Exists(sprite)) return false;
  // A pack's name is two words: on two lines it keeps the size of the numbers beside it, where
  // shrunk onto one line of the slot's width it would be too small to read.
  _amount->SetStyle(kit::TitleText(kAmountSize).Wrapped());
  _amount->SetText(pack->name);
  _itemImage->SetSprite(sprite);
  return true;
}

}  // namespace mm
