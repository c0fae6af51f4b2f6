/*
 * Presents the contents of a purchase as rows of rewards and closes again on the claim. SetData
 * adds the rows, to a big row while it has room and otherwise to a grid, and starts RevealItems,
 * which shows them one by one. The claim button leads through PlayHideAnimation to ClosePopup,
 * which stops the reveal, empties both containers and tells the listeners. The same node can be
 * filled again, so closing must restore the state that SetData starts from.
 */
#include "shop/success/purchase_success.h"

#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "home/audio/generic_sfx_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr int kRevealDelayMs = 500;
constexpr int kRowDelayMs = 75;
constexpr int kHideMs = 250;
constexpr float kBigSpacing = 30;
// Negative, so two big items stand closer together than their own widths.
constexpr float kTwoBigSpacing = -50;
constexpr int kSmallColumns = 4;
constexpr char kLockName[] = "Purchase success";

}  // namespace

void PurchaseSuccess::Build() {
  Stretch();
  SetName("PurchaseSuccess");
  kit::NightBackdrop(*this);
  kit::Rays(*this, kit::Gold.top.WithAlpha(0.35f), {.at = {0, 250}, .width = 1700});
  kit::ConfettiRain(*this);
  _window = kit::ColumnOf(*this, 50, {.at = {0, 40}});
  kit::Ribbon(*_window, "Thank You!", kit::Pink, {.width = 860});
  _bigObjectsHbox = _window->Add<Row>(LayoutOptions{.spacing = kBigSpacing});
  _smallObjectsGrid = _window->Add<GridLayout>(kSmallColumns, PurchaseSuccessItem::kSmallSize,
                                               LayoutOptions{.spacing = 24});
  _claimButton = kit::Button(*_window, "Claim", kit::Green, {.name = "ClaimPurchase"});
  _claimButton->OnClick([this] { PlayHideAnimation(); });
  SetActive(false);
}

void PurchaseSuccess::OnCreate() { _purchaseSuccessSfxManager = Make<PurchaseSuccessSfxManager>(); }

void PurchaseSuccess::OnEnable() {
  // Null until OnCreate has run; enabling the page before that just goes without the sound.
  if (_purchaseSuccessSfxManager) _purchaseSuccessSfxManager->PlayShowScreen();
  kit::PopIn(*_window);
}

void PurchaseSuccess::SetData(const StoreItem& item) {
  // The order of these calls sets the priority: the big row fills first, so earlier kinds of
  // reward get its places.
  if (item.coins > 0) AddRow(item, RewardRowKind::Cash, item.coins);
  for (const StoreGift& gift : item.gifts)
    AddRow(item, RewardRowKind::GiftBox, gift.amount, gift.giftId);
  // Every pack of the entry was credited, so the row counts them all.
  for (const StorePack& pack : item.packs) {
    const int cards = pack.amount * Get<DataManager>().GetDefaultPackSize();
    AddRow(item, RewardRowKind::Cards, cards, pack.packId);
  }
  for (const StoreCard& card : item.cards)
    AddRow(item, RewardRowKind::Cards, card.amount, card.cardId);
  if (item.deckId != 0) AddRow(item, RewardRowKind::NewDeck, 0);
  if (item.unlimitedCards > 0) AddRow(item, RewardRowKind::UnlimitedCards, item.unlimitedCards);
  if (item.boardMultiplier) AddRow(item, RewardRowKind::BoardMultiplier, 0);
  if (item.diceAmount > 0) AddRow(item, RewardRowKind::Dice, item.diceAmount);
  for (const StoreBooster& booster : item.boosters)
    AddRow(item, RewardRowKind::Booster, booster.amount, booster.boosterId);
  if (_bigItems.size() == 2) _bigObjectsHbox->SetSpacing(kTwoBigSpacing);
  _smallObjectsGrid->SetActive(!_smallItems.empty());
  // Kept so that ClosePopup can stop a reveal still in progress.
  _revealing = RevealItems();
}

bool PurchaseSuccess::FitsBigRow(const StoreItem& item, RewardRowKind kind) const {
  const int freePlaces = NUM_OF_BIG_ITEMS - static_cast<int>(_bigItems.size());
  // A booster needs more free places than the item has boosters: with two boosters, at least three
  // must be free.
  if (kind == RewardRowKind::Booster) return freePlaces > static_cast<int>(item.boosters.size());
  return freePlaces > 0;
}

void PurchaseSuccess::AddRow(const StoreItem& item, RewardRowKind kind, int amount, int source) {
  const bool isBig = FitsBigRow(item, kind);
  Node& container = isBig ? static_cast<Node&>(*_bigObjectsHbox) : *_smallObjectsGrid;
  auto& row = container.Add<PurchaseSuccessItem>(isBig);
  // A row without a picture is destroyed and not recorded, so it uses up no place that FitsBigRow
  // counts.
  if (!row.SetReward(kind, amount, source)) {
    AppLog::ToFirebase(
        *this, "Purchase success has no picture for a reward of source " + std::to_string(source));
    row.Destroy();
    return;
  }
  (isBig ? _bigItems : _smallItems).push_back(row);
}

Task<> PurchaseSuccess::RevealItems() {
  // Rows appear after 500 ms, 575 ms, 650 ms and so on, the big ones before the small.
  co_await WaitMs(kRevealDelayMs);
  for (auto* items : {&_bigItems, &_smallItems}) {
    for (const Ref<PurchaseSuccessItem>& row : *items) {
      if (!row) continue;
      row->ShowItem();
      co_await WaitMs(kRowDelayMs);
    }
  }
}

void PurchaseSuccess::PlayHideAnimation() {
  // Blocks a second tap while the window shrinks, which would start ClosePopup twice.
  _claimButton->SetInteractable(false);
  kit::ShrinkAway(*_window);
  ClosePopup();
}

Task<> PurchaseSuccess::ClosePopup() {
  co_await WaitMs(kHideMs);
  // Must come before the lists are cleared: RevealItems iterates over them across its waits and
  // would resume on invalid iterators.
  _revealing.Stop();
  SetActive(false);
  _bigObjectsHbox->DestroyChildren();
  _smallObjectsGrid->DestroyChildren();
  _bigItems.clear();
  _smallItems.clear();
  _bigObjectsHbox->SetSpacing(kBigSpacing);
  Find<HomeManager>()->ManualLock(kLockName, true);
  _claimButton->SetInteractable(true);
  // Raised last, when the rows are gone and the spacing is restored, so a listener may call
  // SetData again at once; SetData appends and does not clear.
  InvokePopupClosed();
}

}  // namespace mm
