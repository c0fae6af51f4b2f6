/*
 * Holds the items and promotions on sale and links a purchase result to what was bought.
 * BuyProductId remembers the promotion behind a purchase, and OnItemPurchaseComplete later matches
 * the reported key against it, then against the item lists. The result goes to listeners first and
 * to analytics afterwards. IapClient talks to the store and calls back into FindBoughtItem to
 * learn whether a paid product can be credited. Once the store is connected, its localized prices
 * replace the configured ones.
 */
#include "shop/store/store_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/analytics/event_bodies.h"
#include "core/analytics/wexa_analytics.h"
#include "core/logging/wexa_logger.h"
#include "platform/lists.h"
#include "platform/preferences.h"
#include "shop/store/iap_client.h"

namespace mm {
namespace {

constexpr int kNoItem = -1;

}  // namespace

void StoreService::OnCreate() {
  // A blank entry of the settings names no product; a result without a key must not find it.
  std::erase_if(_storeItems, [](const StoreItem& item) { return item.store_key.empty(); });
  for (const StoreItem& item : _storeItems) {
    _configuredPrices[item.id] = item.price;
  }
  _iapClient =
      Make<IapClient>([this](const std::string& key) { return FindBoughtItem(key).has_value(); });
  _iapClient->HandleStoreInitComplete.Subscribe(*this,
                                                &StoreService::OnStoreControllerInitComplete);
  _iapClient->HandleItemPurchaseComplete.Subscribe(*this, &StoreService::OnItemPurchaseComplete);
  CheckStoreItems();
}

void StoreService::Dispose() {
  _iapClient->HandleStoreInitComplete.Unsubscribe(*this);
  _iapClient->HandleItemPurchaseComplete.Unsubscribe(*this);
}

void StoreService::BuyProductId(const std::string& storeKey, const Promotion* promotion) {
  if (!_iapClient->IsInitialized()) _iapClient->ReInitialize();
  // A new purchase replaces whatever promotion was still waiting. The new one must be in place
  // before BuyProductID, which can report a failure before it returns.
  _pendingPromotion.reset();
  // A promotion without an item is not kept, because IsPendingPromotion and FindBoughtItem use
  // storeItem without checking it.
  if (promotion && promotion->storeItem) _pendingPromotion = *promotion;
  // A piggy bank sells exactly the cash banked so far.
  if (_pendingPromotion && _pendingPromotion->IsBanked()) {
    _pendingPromotion->storeItem->coins = promotion->currentCashSum;
  }
  _iapClient->BuyProductID(storeKey);
}

std::optional<ProductMetadata> StoreService::GetProductMetadataFromStore(
    const std::string& id) const {
  return _iapClient->GetProductPriceFromStore(id);
}

void StoreService::InsertPromotionToStoreItems(const PromotionList& promotions) {
  PromotionList listed;
  for (const PromotionPtr& promotion : promotions) {
    const bool isListed = Has(listed, promotion->promotionId, &Promotion::promotionId);
    // Inserting at the front reverses the order, and the first of two equal ids is kept: ids 4, 7,
    // 4, with positive purchase amounts, give 7, 4.
    if (promotion->purchaseAmount > 0 && !isListed) listed.insert(listed.begin(), promotion);
  }
  _promotionItems = std::move(listed);
}

void StoreService::InsertNonStoreItem(const StoreItem& item) {
  // The first item inserted under an id stays; a later one with the same id is dropped, even if
  // its contents differ.
  if (!Has(_nonStoreItems, item.id, &StoreItem::id)) {
    _nonStoreItems.push_back(item);
  }
}

void StoreService::InsertNonStoreItemsList(const std::vector<std::shared_ptr<StoreItem>>& items) {
  for (const auto& item : items) {
    if (item) InsertNonStoreItem(*item);
  }
}

// Special offers are for those who have never paid.
void StoreService::CheckStoreItems() {
  if (Prefs().GetInt("is_payer") != 1) return;
  std::erase_if(_storeItems,
                [](const StoreItem& item) { return item.type == STORE_ITEM_TYPE::SPECIAL; });
}

void StoreService::OnStoreControllerInitComplete(const std::vector<StoreProduct>& products) {
  SetLocalizedShopPrices(products);
}

void StoreService::SetLocalizedShopPrices(const std::vector<StoreProduct>& products) {
  for (StoreItem& item : _storeItems) {
    const auto product = std::ranges::find(products, item.store_key, &StoreProduct::id);
    // A product that the store returns without a price string is treated like one it does not
    // know.
    if (product != products.end() && !product->metadata.localizedPriceString.empty()) {
      item.price = product->metadata.localizedPriceString;
      item.currencyISO = product->metadata.isoCurrencyCode;
    } else {
      // Built from the configured price and not from item.price, which may hold an earlier result:
      // "4.99" becomes "$4.99" however often this runs.
      item.price = "$" + _configuredPrices[item.id];
      item.currencyISO = "USD";
    }
  }
}

void StoreService::OnItemPurchaseComplete(bool result, const std::string& storeKey,
                                          const std::string& transactionOrReason) {
  // Looked up before the promotion is cleared below, because FindBoughtItem reads it. The result
  // is a copy, so it survives changes to the item lists.
  const std::optional<StoreItem> item = FindBoughtItem(storeKey);
  int promotionId = kNoPromotion;
  // A result for some other product leaves the promotion waiting for its own.
  if (IsPendingPromotion(storeKey)) {
    promotionId = _pendingPromotion->promotionId;
    _pendingPromotion.reset();
  }
  // The pointer leads to the local copy above, so a listener that needs the item after the call
  // must copy it.
  HandleItemPurchaseComplete.Raise(result, item ? &*item : nullptr, promotionId);

  const IAPTransactionBody body(result, item ? item->id : kNoItem, promotionId,
                                transactionOrReason);
  _wexaAnalytics.AddEventToStack(EVENT_TYPE::IAP_TRANSACTION, ToJson(body), true);
  if (result) {
    // Runs after the listeners, so if one of them has set is_payer, the special offers go off sale
    // at once.
    CheckStoreItems();
    SendTransactionEvents(item);
  }
  if (!item) {
    AppLog::ToFirebase(
        *this,
        fmt::format("Store item is null in OnItemPurchaseComplete, storeKey: {}, promotionId: {}",
                    storeKey,
                    _pendingPromotion ? std::to_string(_pendingPromotion->promotionId) : ""));
  }
}

// A failure may carry no key.
bool StoreService::IsPendingPromotion(const std::string& storeKey) const {
  return _pendingPromotion &&
         (storeKey.empty() || storeKey == _pendingPromotion->storeItem->store_key);
}

std::optional<StoreItem> StoreService::FindBoughtItem(const std::string& storeKey) const {
  if (IsPendingPromotion(storeKey)) {
    // The item of the listed promotion is preferred; the one remembered by BuyProductId serves
    // when no listed entry matches.
    const auto listed = std::ranges::find_if(_promotionItems, [&](const PromotionPtr& promotion) {
      return promotion->promotionId == _pendingPromotion->promotionId && promotion->storeItem &&
             promotion->storeItem->store_key == storeKey;
    });
    return listed != _promotionItems.end() ? (*listed)->storeItem : _pendingPromotion->storeItem;
  }
  // Store items are searched first, so they win over a non-store item with the same key.
  for (const auto* items : {&_storeItems, &_nonStoreItems}) {
    const auto item = std::ranges::find(*items, storeKey, &StoreItem::store_key);
    if (item != items->end()) return *item;
  }
  return std::nullopt;
}

void StoreService::SendTransactionEvents(const std::optional<StoreItem>& item) {
  if (!item) {
    AppLog::ToFirebase(*this, "Item is null in transaction event");
    return;
  }
  auto send = [&](CURRENCY_TYPE currency, int amount) {
    _wexaAnalytics.AddTransactionEvent(TRANSACTION_TYPE::BUY_IAP, currency, amount,
                                       SOURCE_TYPE::IAP_ID, item->id, false);
  };
  // Single cards and packs are reported as one total: cards of 5 and 10 plus 2 packs at a pack
  // size of 6 give 15 + 12 = 27.
  int cards = 0;
  for (const StoreCard& card : item->cards) {
    cards += card.amount;
  }
  for (const StorePack& pack : item->packs) {
    cards += pack.amount * _packSize;
  }
  if (item->coins > 0) send(CURRENCY_TYPE::CASH, item->coins);
  if (!item->cards.empty() || !item->packs.empty()) send(CURRENCY_TYPE::CARD, cards);
  if (item->diceAmount > 0) send(CURRENCY_TYPE::DICE, item->diceAmount);
}

}  // namespace mm
