// The data hub's crediting of store purchases.

#include "core/analytics/attribution.h"
#include "core/data/data_manager.h"
#include "core/data/i_store_service.h"
#include "core/data/outside_services.h"
#include "core/data/purchase_listener.h"
#include "core/data/reward_timers.h"
#include "core/settings/store_item.h"

namespace mm {
namespace {

void SetIAPCards(DataManager& hub, const StoreItem& item) {
  for (const StoreCard& card : item.cards) {
    hub.addCard(card.cardId, card.amount);
  }
}

// The pack id serves as the card type, and each pack adds the default number of cards: 2 packs at
// a default size of 20 make two additions, 40 cards in all.
void AddCardsInPack(DataManager& hub, const StorePack& pack) {
  for (int opened = 0; opened < pack.amount; ++opened) {
    hub.addCard(pack.packId, hub.GetDefaultPackSize());
  }
}

void SetIAPPacks(DataManager& hub, const StoreItem& item) {
  for (const StorePack& pack : item.packs) {
    AddCardsInPack(hub, pack);
  }
}

void SetIAPGift(DataManager& hub, const std::vector<StoreGift>& gifts) {
  // The purchase mark goes along with each claim, so the party scenes can tell bought boxes from
  // earned ones.
  for (const StoreGift& gift : gifts) {
    hub.ClaimGiftBoxes(gift.giftId, gift.amount, /*isIAP=*/true);
  }
}

void SetIAPDeck(DataManager& hub, int deckId) {
  // An id of zero or less means that the item brings no deck.
  if (deckId > 0) hub.InvokeNewDeckUnlocked(deckId);
}

void SetIAPDice(DataManager& hub, int dice) {
  if (dice > 0) hub.AddDice(dice);
}

// Called for each item, even one without boosters, so the listener must accept an empty list.
void SetIAPBoosters(DataManager& hub, const std::vector<StoreBooster>& boosters) {
  hub.Get<PurchaseListener>().OnBoostersBought(boosters);
}

void SetIAPUnlimitedCards(DataManager& hub, int seconds) {
  // A zero or negative time leaves the running timer untouched.
  if (seconds > 0) hub.rewardTimersManager->AddUnlimitedCards(seconds);
}

void SetTournamentRewardsMultiplier(DataManager& hub, const StoreItem& item) {
  if (item.boardMultiplier) hub.Get<PurchaseListener>().OnRewardsMultiplierBought(item.name);
}

}  // namespace

void DataManager::BuyStoreItem(const std::string& storeKey, const Promotion* promotion) {
  StoreService->BuyProductId(storeKey, promotion);
}

void DataManager::OnItemPurchaseComplete(bool result, const StoreItem* item, int promotionId) {
  // A copy, since selling a promotion's last item takes the original out of the store.
  const auto bought = item ? std::optional(*item) : std::nullopt;
  // Nothing is credited unless the purchase succeeded and the item is known. The payer mark comes
  // first, then the goods, and the listener hears of the promotion last, when the player already
  // has everything.
  if (result && bought) {
    SuccessfulStorePurchase(*bought);
    UpdateUserDataOnIAPPurchase(*bought);
    Get<PurchaseListener>().OnItemCredited(promotionId);
  }
  // Raised for failures too, with a null item if none was given. On success the balances are
  // already up to date. The pointer leads to the local copy, so a listener must copy the item to
  // keep it.
  handlePurchaseComplete.Raise(result, bought ? &*bought : nullptr);
}

// Marks the player as a payer and reports the sale to the outside services. It adds no goods; that
// is left to UpdateUserDataOnIAPPurchase.
void DataManager::SuccessfulStorePurchase(const StoreItem& item) {
  _currentUserData.is_payer = 1;
  Userdata::setUserPayer(*this, 1);
  Get<OutsideServices>().ItemPurchase(item);
  _appsflyer->SendPurchaseEvent(item);
}

// Goes through the same hub methods as earned rewards, so balance events fire as usual. Cash is
// added without a check, so an item with 0 coins still raises the cash event.
void DataManager::UpdateUserDataOnIAPPurchase(const StoreItem& item) {
  addCash(item.coins);
  SetIAPCards(*this, item);
  SetIAPPacks(*this, item);
  SetIAPGift(*this, item.gifts);
  SetIAPDeck(*this, item.deckId);
  SetIAPDice(*this, item.diceAmount);
  SetIAPBoosters(*this, item.boosters);
  SetIAPUnlimitedCards(*this, item.unlimitedCards);
  SetTournamentRewardsMultiplier(*this, item);
}

}  // namespace mm
