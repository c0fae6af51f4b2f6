// Which promotions are on offer, and what levels and purchases do to them.

#include <algorithm>
#include <tuple>
#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "meta/events/promotions/promotion_manager.h"
#include "platform/clock.h"
#include "platform/lists.h"
#include "platform/random.h"

namespace mm {
namespace {

// Filters the stored promotions for display and applies purchases, views and level wins to them.
// GetPromotions is the common path: it refreshes the countdowns, removes what is over, filters by
// mode, stock and pictures, then sorts; the shop list, the login offer and the dice offer all
// start from its result. The lookups by store item read the stored list directly and leave the
// countdowns alone. Banks gain cash through a level-end subscription that InitBankedPromotions
// sets up.
auto DisplayOrder(const PromotionPtr& promotion) {
  // False sorts before true, so banks lead, then lower priority numbers, then offers not yet shown
  // at home. A bank of priority 5 precedes a regular offer of priority 1.
  return std::tuple(!promotion->IsBanked(), promotion->storeItem->priority, promotion->shownInHome);
}

bool IsVipOnly(const PromotionPtr& promotion) {
  return Has(promotion->tournamentTypes, TOURNAMENT_TYPE::VIP);
}

// Checks the store item before calling the test, so tests may dereference it. Gives null when
// nothing matches.
template <typename Test>
PromotionPtr FirstSelling(const PromotionList& promotions, Test test) {
  const auto found = std::ranges::find_if(
      promotions, [&test](const PromotionPtr& each) { return each->storeItem && test(*each); });
  return found == promotions.end() ? nullptr : *found;
}

}  // namespace

void PromotionManager::UpdateAllPromotionsTimeLeft() {
  const DateTime now = Clock().Now();
  for (const PromotionPtr& promotion : _promotions) {
    if (promotion->endDate) {
      promotion->durationLeft = static_cast<float>(*promotion->endDate - now);
    } else {
      // The first pass turns a duration into a fixed end: 3600 seconds at 12:00 give 13:00, and a
      // pass at 12:20 then yields 2400. Saving the end lets the time run on between sessions.
      promotion->endDate = now.AddSeconds(promotion->durationLeft);
    }
  }
  RemoveFinishedPromotions();
  Save();
}

void PromotionManager::RemoveFinishedPromotions() {
  const auto isOver = [](const PromotionPtr& promotion) { return promotion->durationLeft <= 0; };
  // AnnounceChange comes back into this method through the shop update and GetPromotions, so the
  // finished entries must already be gone.
  if (std::erase_if(_promotions, isOver) > 0) AnnounceChange();
}

PromotionList PromotionManager::GetPromotions() {
  UpdateAllPromotionsTimeLeft();
  PromotionList displayable = GetPromotionsByTournamentSegments(_promotions);
  std::erase_if(displayable, [this](const PromotionPtr& promotion) {
    // Entries without a store item must go before the sort, because DisplayOrder dereferences it.
    return !promotion->storeItem || promotion->purchaseAmount == 0 ||
           !CheckPromotionAssets(promotion);
  });
  std::ranges::stable_sort(displayable, {}, DisplayOrder);
  return displayable;
}

PromotionList PromotionManager::GetPromotionsByTournamentSegments(PromotionList promotions) const {
  const Ref<DataModeManager> modes = Find<DataModeManager>();
  // Without a mode manager the VIP promotions are hidden as well. The list is a copy, so the
  // stored one keeps them.
  if (!modes || modes->GetCurrentMode() != PlatformMode::VIP) std::erase_if(promotions, IsVipOnly);
  return promotions;
}

PromotionList PromotionManager::GetRegularPromotions() {
  PromotionList regular = GetPromotions();
  std::erase_if(regular, [](const PromotionPtr& promotion) {
    return promotion->type != PROMOTION_TYPE::REGULAR;
  });
  return regular;
}

PromotionPtr PromotionManager::GetNewPromotionOnLogin() {
  const PromotionList promotions = GetPromotions();
  // The flag is set even when the list is empty, so an empty first call uses up the chance.
  if (std::exchange(_promotionOnLoginRequested, true) || promotions.empty()) return nullptr;
  return Rng().Pick(promotions);
}

PromotionPtr PromotionManager::GetPromotionWithDice() {
  PromotionList promotions = GetPromotions();
  // Shuffling the copy and taking the first match gives each offer with dice the same chance.
  Rng().Shuffle(promotions);
  return FirstSelling(promotions,
                      [](const Promotion& each) { return each.storeItem->diceAmount > 0; });
}

PromotionPtr PromotionManager::GetPromotionByStoreItemId(int storeItemID) const {
  return FirstSelling(_promotions, [storeItemID](const Promotion& each) {
    // The time left is the one from the last refresh, since this lookup does not advance it.
    return each.storeItem->id == storeItemID && each.durationLeft > 0 && each.purchaseAmount > 0;
  });
}

PromotionPtr PromotionManager::FindPromotionByStoreKey(const std::string& storeKey) const {
  return FirstSelling(_promotions, [&storeKey](const Promotion& each) {
    return each.storeItem->store_key == storeKey;
  });
}

void PromotionManager::CheckPurchaseAmountLeft(int promotionId) {
  const PromotionPtr promotion = FindPromotion(_promotions, promotionId);
  if (!promotion || promotion->purchaseAmount <= 0) return;
  --promotion->purchaseAmount;
  Save();
  // Going from 2 to 1 is only saved; going from 1 to 0 takes the offer off display, so the shop
  // and listeners must know.
  if (promotion->purchaseAmount == 0) AnnounceChange();
}

void PromotionManager::SetShownPromotionInHome(int promotionId) {
  const PromotionPtr promotion = FindPromotion(_promotions, promotionId);
  if (!promotion || promotion->shownInHome) return;
  // Besides lowering its place in the order, this is what lets a bank start collecting cash.
  promotion->shownInHome = true;
  Save();
}

void PromotionManager::InitBankedPromotions() {
  if (std::ranges::none_of(_promotions, &Promotion::IsBanked)) return;
  _updatedBankedPromotionsIcons.clear();
  // A repeated fetch keeps the subscription it already has.
  if (_levelEndSubscription.IsActive()) return;
  _levelEndSubscription = Get<DataManager>().HandleGameLevelEnd.Subscribe(
      *this, [this](bool isSuccessful, auto...) { OnGameLevelEnd(isSuccessful); });
}

void PromotionManager::OnGameLevelEnd(bool isSuccessful) {
  _updatedBankedPromotionsIcons.clear();
  if (!isSuccessful) return;
  for (const PromotionPtr& bank : _promotions) {
    if (!bank->IsBanked() || !bank->shownInHome) continue;
    // Marked one win late, so that the coins which fill it still fly in.
    if (bank->currentCashSum == bank->maxCashAmount) bank->isBankedFull = true;
    // With 90 in the bank, a bonus of 20 and a maximum of 100, the sum stops at 100, and the next
    // win sets the full flag.
    bank->currentCashSum = std::min(bank->currentCashSum + bank->bonusCash, bank->maxCashAmount);
    // Banks that share a goal icon add up under one key.
    _updatedBankedPromotionsIcons[bank->assets.goalIcon] += bank->bonusCash;
  }
  Save();
}

void PromotionManager::AlmostFillPiggyBanks() {
  for (const PromotionPtr& bank : _promotions) {
    // One short of the maximum, so the next win with a bonus of at least 1 fills a bank that has
    // been shown at home.
    if (bank->IsBanked()) bank->currentCashSum = bank->maxCashAmount - 1;
  }
}

}  // namespace mm
