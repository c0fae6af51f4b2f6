// The data hub's crediting of store purchases.

#include "account/facebook_module.h"
#include "account/partners/appsflyer.h"
#include "cards/reward_timers/reward_timers.h"
#include "core/data/data_manager.h"
#include "hosting/flow/game_manager.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/events/promotions/store_item.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "shop/store/i_store_service.h"

namespace mm {

void DataManager::BuyStoreItem(const std::string& storeKey, const Promotion* promotion) {
  StoreService->BuyProductId(storeKey, promotion);
}

void DataManager::OnItemPurchaseComplete(bool result, const StoreItem* item, int promotionId) {
  // A copy, since selling a promotion's last item takes the original out of the store.
  const auto bought = item ? std::optional(*item) : std::nullopt;
  if (result && bought) {
    SuccessfulStorePurchase(*bought);
    UpdateUserDataOnIAPPurchase(*bought);
    promotionInstance->CheckPurchaseAmountLeft(promotionId);
  }
  handlePurchaseComplete.Raise(result, bought ? &*bought : nullptr);
}

void DataManager::SuccessfulStorePurchase(const StoreItem& item) {
  _currentUserData.is_payer = 1;
  Userdata::setUserPayer(*this, 1);
  facebookModuleInstance->ItemPurchase(item);
  _appsflyer->SendPurchaseEvent(item);
}

void DataManager::UpdateUserDataOnIAPPurchase(const StoreItem& item) {
  addCash(item.coins);
  for (const StoreCard& card : item.cards) {
    addCard(card.cardId, card.amount);
  }
  for (const StorePack& pack : item.packs) {
    for (int opened = 0; opened < pack.amount; ++opened) {
      addCard(pack.packId, GetDefaultPackSize());
    }
  }
  for (const StoreGift& gift : item.gifts) {
    ClaimGiftBoxes(gift.giftId, gift.amount, true);
  }
  if (item.deckId > 0) OnNewDeckUnlocked.Raise(item.deckId);
  if (item.diceAmount > 0) AddDice(item.diceAmount, false);
  for (const StoreBooster& booster : item.boosters) {
    Get<GameManager>().addBooster(booster.boosterId, booster.amount);
  }
  if (item.unlimitedCards > 0) rewardTimersManager->AddUnlimitedCards(item.unlimitedCards);
  if (item.boardMultiplier) tournamentInstance->SetTournamentRewardsMultiplier(item.name, true);
}

}  // namespace mm
