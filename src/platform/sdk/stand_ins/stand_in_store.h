#pragma once

#include <functional>
#include <map>

#include "platform/sdk/stand_ins/stand_in_host.h"
#include "platform/sdk/store_sdk.h"

namespace mm {

class Preferences;
class Random;

// Sells every registered product for nothing. It has no prices of its own, so the configured
// ones show.
class StandInStore : public StoreSdk {
 public:
  // Names a product for its sheet, such as "Fun Bundle  $4.99"; empty for one it does not know.
  using ProductLabel = std::function<std::string(const std::string& productId)>;

  StandInStore(StandInHost& host, Preferences& prefs, Random& random, ProductLabel label = {})
      : _host(host), _prefs(prefs), _random(random), _label(std::move(label)) {}

  void Initialize(std::vector<std::string> productIds, StoreListener listener) override;
  const std::vector<StoreProduct>& Products() const override { return _products; }
  void InitiatePurchase(const StoreProduct& product) override;
  bool CanRestoreTransactions() const override { return false; }
  void RestoreTransactions(std::function<void(bool)> done) override { done(false); }

  // Product id by transaction id, of what was paid for and not consumed.
  std::map<std::string, std::string> Unconfirmed() const;

 private:
  std::string Detail(const std::string& productId) const;
  void Deliver(StoreProduct product, const std::string& transactionId);
  void DeliverUnconfirmed();

  StandInHost& _host;
  Preferences& _prefs;
  Random& _random;
  ProductLabel _label;
  StoreListener _listener;
  std::vector<StoreProduct> _products;
};

}  // namespace mm
