/*
 * Builds one reward tile in two stages: the tile and its sparkles show at once, while glow,
 * picture and amount sit in a hidden group. SetReward fills that group and ShowItem pops it in, so
 * SetReward has to come after Build, whose nodes it writes to, and before the reveal. Picture and
 * text are chosen by static functions of the reward kind, which touch no node.
 */
#include "shop/success/purchase_success_item.h"

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "home/audio/haptics_manager.h"
#include "kit/kit.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kCardTypes = 5;
constexpr int kGiftBoxes = 7;
constexpr int kBoosters = 6;

bool InRange(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

void PurchaseSuccessItem::Build() {
  SetSize(_isBig ? kBigSize : kSmallSize);
  // A big tile is 276 wide in its 340 cell, which leaves 64 units free, while a small tile fills
  // its 210. The contents are sized from the tile: a big picture is 193.2 wide, a small one 147.
  const Vec2 size{_isBig ? kBigTileWidth : kSmallSize.x, Size().y};
  // The empty tile waits in its place, so that the list is laid out before its rewards pop in;
  // it twinkles meanwhile, so that it reads as a reward on its way rather than an empty slot.
  kit::Panel(*this, kit::Surface::Dark, {.width = size.x, .height = size.y});
  kit::Sparkles(*this, {.width = size.x, .height = size.y});
  _mainObject = kit::Group(*this, {.active = false});
  _mainObject->Stretch();
  kit::Glow(*_mainObject, kit::Gold.top.WithAlpha(0.35f), {.at = {0, 30}, .width = size.x});
  const float pictureSide = size.x * 0.7f;
  _storeItemImage =
      kit::Picture(*_mainObject, "icons/cash",
                   {.at = {0, size.y * 0.1f}, .width = pictureSide, .height = pictureSide});
  _amount = kit::Label(*_mainObject, "", kit::TitleText(_isBig ? 64 : 48),
                       {.anchor = Anchor::Bottom, .at = {0, size.y * 0.14f}, .width = size.x - 30});
}

std::optional<Sprite> PurchaseSuccessItem::RewardSprite(RewardRowKind kind, int source) {
  switch (kind) {
    case RewardRowKind::Cash:
      return "RoruziZeriz/big_cash/cash_2";
    case RewardRowKind::PackByCount:
    case RewardRowKind::Cards:
      // Sources 1 to 5 become card_0 to card_4, so source 3 gives card_2 and source 0 gives no
      // picture.
      if (!InRange(source, 1, kCardTypes)) return std::nullopt;
      return fmt::format("RoruziZeriz/cards/card_{}", source - 1);
    case RewardRowKind::CashMultiplier:
    case RewardRowKind::BoardMultiplier:
      return "RoruziZeriz/multiplier";
    case RewardRowKind::Booster:
      // Boosters count from 0, unlike cards and gift boxes, and go into the name unchanged.
      if (!InRange(source, 0, kBoosters - 1)) return std::nullopt;
      return fmt::format("RoruziZeriz/big_boosters/booster_{}", source);
    case RewardRowKind::GiftBox:
      if (!InRange(source, 1, kGiftBoxes)) return std::nullopt;
      return fmt::format("Gifts/gift_{}", source);
    case RewardRowKind::NewDeck:
      return "shop/new_deck";
    case RewardRowKind::Dice:
      return "icons/dice";
    case RewardRowKind::UnlimitedCards:
      return "icons/infinity";
  }
  // The switch returns for all ten kinds, so this serves a value cast from outside the enum.
  return std::nullopt;
}

std::string PurchaseSuccessItem::GetHoursOrMinutesBySeconds(int seconds) {
  // Integer division drops the rest: 7200 gives "2h" and 5400 gives "1h". Exactly 3600 is not
  // above the hour and gives "60m".
  if (seconds > kSecondsPerHour) return fmt::format("{}h", seconds / kSecondsPerHour);
  return fmt::format("{}m", seconds / kSecondsPerMinute);
}

std::string PurchaseSuccessItem::AmountText(RewardRowKind kind, int amount, int cardsInPack) {
  switch (kind) {
    case RewardRowKind::Cash:
      return WithThousands(amount);
    case RewardRowKind::PackByCount:
      // The caption counts cards, not packs: 2 packs of 5 cards show "x10".
      return "x" + std::to_string(amount * cardsInPack);
    case RewardRowKind::CashMultiplier:
    case RewardRowKind::UnlimitedCards:
      return GetHoursOrMinutesBySeconds(amount);
    case RewardRowKind::NewDeck:
      // Its picture is a pack of cards; the caption tells it from the cards bought beside it.
      return "New Deck";
    case RewardRowKind::BoardMultiplier:
      return {};
    default:
      return "x" + std::to_string(amount);
  }
}

bool PurchaseSuccessItem::SetReward(RewardRowKind kind, int amount, int source) {
  const auto sprite = RewardSprite(kind, source);
  // Leaving before any node is written keeps the tile's earlier contents whole.
  if (!sprite) return false;
  _storeItemImage->SetSprite(*sprite);
  const std::string text = AmountText(kind, amount, Get<DataManager>().GetDefaultPackSize());
  _amount->SetActive(!text.empty());
  _amount->SetText(text);
  return true;
}

void PurchaseSuccessItem::ShowItem() {
  kit::PopIn(*_mainObject);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
}

}  // namespace mm
