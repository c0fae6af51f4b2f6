/*
 * Registers the configured product keys with StoreSdk, starts purchases by id and answers the
 * SDK's callbacks. Purchase results leave through HandleItemPurchaseComplete, whether the SDK
 * reported them or BuyProductID refused the request itself. Buying, product lookup and restoring
 * all depend on _isInitialized, which OnInitialized sets once the SDK is ready. For a paid product
 * the listeners run first, and the value ProcessPurchase returns afterwards tells the SDK whether
 * the transaction is finished.
 */
#include "shop/store/iap_client.h"

#include <fmt/format.h>

#include "core/logging/wexa_logger.h"
#include "core/settings/settings_manager.h"
#include "core/settings/store_item.h"
#include "platform/lists.h"
#include "platform/platform.h"
#include "platform/strings.h"

namespace mm {

void IapClient::InitializePurchasing() {
  // The flag is set on success alone, so after a failed attempt a later call goes through and
  // tries again.
  if (_isInitialized) return;
  std::vector<std::string> productIds;
  for (const StoreKey& storeKey : Get<SettingsManager>().GetAllStoreKeys()) {
    AddOnce(productIds, storeKey.key);
  }
  auto logFailure = [this](const std::string& reason, const std::string& message) {
    WexaLogger::Log(*this, "OnInitializeFailed InitializationFailureReason: " + reason +
                               (message.empty() ? "" : ", message: " + message));
  };
  Get<StoreSdk>().Initialize(
      std::move(productIds),
      {.onInitialized = [this] { OnInitialized(); },
       .onInitializeFailed = logFailure,
       .processPurchase = [this](const StoreProduct& product) { return ProcessPurchase(product); },
       .onPurchaseFailed = [this](
                               const StoreProduct& product,
                               std::string_view reason) { OnPurchaseFailed(&product, reason); }});
}

void IapClient::BuyProductID(const std::string& productId) {
  if (!_isInitialized) {
    WexaLogger::Log(*this, "BuyProductID FAIL. Not initialized.");
    // No product has been looked up yet, so the failure goes out with an empty id, before this
    // call returns.
    OnPurchaseFailed(nullptr, purchase_failure::kPurchasingUnavailable);
    return;
  }
  const StoreProduct* product = FindProduct(productId);
  // FindProduct gives null for an unknown id, and that null travels on to OnPurchaseFailed, which
  // accepts it.
  if (!product || !product->availableToPurchase) {
    WexaLogger::Log(*this,
                    "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                    "available for purchase");
    OnPurchaseFailed(product, purchase_failure::kProductUnavailable);
    return;
  }
  // An exception from the SDK becomes an ordinary failure result, so listeners still get an
  // answer.
  try {
    WexaLogger::Log(*this, "Purchasing product asychronously: '" + product->id + "'");
    Get<StoreSdk>().InitiatePurchase(*product);
  } catch (const std::exception& error) {
    WexaLogger::Log(*this,
                    fmt::format("BuyProductID: FAIL. Exception during purchase. {}", error.what()));
    OnPurchaseFailed(product, purchase_failure::kPurchasingUnavailable);
  }
}

std::optional<ProductMetadata> IapClient::GetProductPriceFromStore(const std::string& id) const {
  // Null covers both an unknown id and a store that is not connected yet; the caller cannot tell
  // them apart.
  const StoreProduct* product = FindProduct(id);
  if (!product) return std::nullopt;
  return product->metadata;
}

void IapClient::RestorePurchases() {
  if (!_isInitialized) {
    WexaLogger::Log(*this, "RestorePurchases FAIL. Not initialized.");
    return;
  }
  if (!Get<StoreSdk>().CanRestoreTransactions()) {
    WexaLogger::Log(*this, "RestorePurchases FAIL. Not supported on this platform. Current = " +
                               System().device.platform);
    return;
  }
  WexaLogger::Log(*this, "RestorePurchases started ...");
  Get<StoreSdk>().RestoreTransactions([this](bool result) {
    WexaLogger::Log(*this, "RestorePurchases continuing: " + BoolText(result) +
                               ". If no further messages, no purchases available to restore.");
  });
}

void IapClient::OnInitialized() {
  // Set before the event, so that a listener can already look up products or buy.
  _isInitialized = true;
  HandleStoreInitComplete.Raise(Get<StoreSdk>().Products());
}

PurchaseProcessing IapClient::ProcessPurchase(const StoreProduct& product) {
  WexaLogger::Log(*this, "ProcessPurchase: PASS. Product: '" + product.id + "'");
  // Asked first, because the crediting may take the item off sale.
  const bool credited = _canCredit(product.id);
  HandleItemPurchaseComplete.Raise(true, product.id, product.transactionId);
  return credited ? PurchaseProcessing::Complete : PurchaseProcessing::Pending;
}

void IapClient::OnPurchaseFailed(const StoreProduct* product, std::string_view reason) {
  const std::string id = product ? product->storeSpecificId : "";
  WexaLogger::Log(
      *this,
      fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", id, reason));
  HandleItemPurchaseComplete.Raise(false, id, std::string(reason));
}

const StoreProduct* IapClient::FindProduct(const std::string& id) const {
  if (!_isInitialized) return nullptr;
  // Held by reference because the returned pointer leads into the SDK's list; with a local copy it
  // would dangle.
  const std::vector<StoreProduct>& products = Get<StoreSdk>().Products();
  return FindBy(products, id, &StoreProduct::id);
}

}  // namespace mm
