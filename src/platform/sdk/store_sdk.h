#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

struct ProductMetadata {
  // Empty when the store has no price of its own for the product.
  std::string localizedPriceString;
  std::string isoCurrencyCode;
};

struct StoreProduct {
  std::string id;
  std::string storeSpecificId;
  bool availableToPurchase = true;
  std::string transactionId;
  ProductMetadata metadata;
};

namespace purchase_failure {
inline constexpr std::string_view kPurchasingUnavailable = "PurchasingUnavailable";
inline constexpr std::string_view kProductUnavailable = "ProductUnavailable";
inline constexpr std::string_view kUserCancelled = "UserCancelled";
inline constexpr std::string_view kPaymentDeclined = "PaymentDeclined";
}  // namespace purchase_failure

// A purchase left pending is not consumed: the store delivers it again at the next start.
enum class PurchaseProcessing { Complete, Pending };

struct StoreListener {
  std::function<void()> onInitialized;
  std::function<void(const std::string& reason, const std::string& message)> onInitializeFailed;
  std::function<PurchaseProcessing(const StoreProduct&)> processPurchase;
  std::function<void(const StoreProduct&, std::string_view reason)> onPurchaseFailed;
};

// The platform's in-app purchase service. Every product is a consumable.
class StoreSdk {
 public:
  virtual ~StoreSdk() = default;

  virtual void Initialize(std::vector<std::string> productIds, StoreListener listener) = 0;
  virtual const std::vector<StoreProduct>& Products() const = 0;
  virtual void InitiatePurchase(const StoreProduct& product) = 0;

  // Only Apple's stores restore transactions on request.
  virtual bool CanRestoreTransactions() const = 0;
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

}  // namespace mm
