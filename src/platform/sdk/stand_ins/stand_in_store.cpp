/*
 * Simulates a store in which a purchase stays open until the listener has consumed it. Buying
 * hands the product to the listener, and a Pending answer keeps the transaction in the
 * preferences, to be delivered again after the next Initialize. Initialize has to come first,
 * because purchases use the listener it stores.
 */
#include "platform/sdk/stand_ins/stand_in_store.h"

#include <algorithm>

#include "platform/json.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace mm {
namespace {

constexpr char kUnconfirmedKey[] = "stand_in_store_unconfirmed";

}  // namespace

void StandInStore::Initialize(std::vector<std::string> productIds, StoreListener listener) {
  _listener = std::move(listener);
  // A repeated Initialize replaces the product list instead of adding duplicates.
  _products.clear();
  for (const std::string& id : productIds) {
    StoreProduct& product = _products.emplace_back();
    product.id = id;
    product.storeSpecificId = id;
  }
  _host.Defer([this] {
    // The listener hears that the store is ready before it gets any leftover purchases.
    _listener.onInitialized();
    DeliverUnconfirmed();
  });
}

std::string StandInStore::Detail(const std::string& productId) const {
  // The label function is optional, and an empty label drops its line, so the sheet then shows
  // just the notice and the product id.
  const std::string label = _label ? _label(productId) : std::string();
  return "Nothing is charged.\n" + (label.empty() ? "" : label + "\n") + productId;
}

void StandInStore::InitiatePurchase(const StoreProduct& product) {
  // Each tap on Buy makes a new transaction id, while a redelivery reuses the stored one.
  auto buy = [this, product] { Deliver(product, "test-" + _random.Uuid()); };
  // The reason is kept as a view, so its text must outlive the sheet, as the constants passed
  // below do.
  auto failWith = [this, product](std::string_view reason) {
    return [this, product, reason] { _listener.onPurchaseFailed(product, reason); };
  };
  _host.Present({
      .title = "Test purchase",
      .picture = "test_sheet/store",
      .detail = Detail(product.id),
      .choices = {{"TestBuy", "Buy", SheetOutcome::Success, buy},
                  {"TestCancel", "Cancel", SheetOutcome::Cancel,
                   failWith(purchase_failure::kUserCancelled)},
                  {"TestFail", "Decline payment", SheetOutcome::Failure,
                   failWith(purchase_failure::kPaymentDeclined)}},
  });
}

std::map<std::string, std::string> StandInStore::Unconfirmed() const {
  using Transactions = std::map<std::string, std::string>;
  // A missing entry or text that does not parse counts as no open transactions.
  return FromJson<Transactions>(_prefs.GetString(kUnconfirmedKey, "{}")).value_or(Transactions{});
}

void StandInStore::Deliver(StoreProduct product, const std::string& transactionId) {
  product.transactionId = transactionId;
  const PurchaseProcessing answer = _listener.processPurchase(product);
  // Read after the listener has answered, so changes made to the stored map during that call are
  // not overwritten with an older copy.
  auto unconfirmed = Unconfirmed();
  if (answer == PurchaseProcessing::Pending) {
    // Keyed by transaction, so a second Pending for the same one rewrites its entry instead of
    // adding another.
    unconfirmed[transactionId] = product.id;
  } else {
    unconfirmed.erase(transactionId);
  }
  _prefs.SetString(kUnconfirmedKey, ToJson(unconfirmed));
}

void StandInStore::DeliverUnconfirmed() {
  // Loops over a copy of the map, so Deliver can rewrite the stored one meanwhile.
  for (const auto& [transactionId, productId] : Unconfirmed()) {
    const auto product = std::ranges::find(_products, productId, &StoreProduct::id);
    // A transaction whose product is not registered now is skipped but stays stored, ready for an
    // Initialize that lists the product again.
    if (product != _products.end()) Deliver(*product, transactionId);
  }
}

}  // namespace mm
