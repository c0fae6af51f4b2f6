#pragma once

#include <optional>

#include "engine/core/object.h"
#include "platform/sdk/store_sdk.h"

namespace mm {

// Keeps the connection to the platform's purchase service and turns its answers into one event.
class IapClient : public Object {
 public:
  // A paid product for which this says no is left unconfirmed, so that the money is not lost.
  using CanCredit = std::function<bool(const std::string& productId)>;

  explicit IapClient(CanCredit canCredit) : _canCredit(std::move(canCredit)) {}

  Event<const std::vector<StoreProduct>&> HandleStoreInitComplete;
  // Success, the product's id (empty when it is unknown), and the transaction id or the name of
  // the failure.
  Event<bool, const std::string&, const std::string&> HandleItemPurchaseComplete;

  void InitializePurchasing();
  bool IsInitialized() const { return _isInitialized; }
  void ReInitialize() { InitializePurchasing(); }
  void BuyProductID(const std::string& productId);
  std::optional<ProductMetadata> GetProductPriceFromStore(const std::string& id) const;
  void RestorePurchases();

 private:
  void OnCreate() override { InitializePurchasing(); }
  void OnInitialized();
  PurchaseProcessing ProcessPurchase(const StoreProduct& product);
  void OnPurchaseFailed(const StoreProduct* product, std::string_view reason);
  const StoreProduct* FindProduct(const std::string& id) const;

  CanCredit _canCredit;
  bool _isInitialized = false;
};

}  // namespace mm
