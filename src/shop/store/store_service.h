#pragma once

#include <map>

#include "core/data/i_store_service.h"

namespace mm {

class IapClient;
class IWexaAnalytics;

// Works out which item a reported purchase was for and records it. The crediting is the data hub's.
class StoreService : public IStoreService {
 public:
  StoreService(std::vector<StoreItem> storeConfig, int packSize, IWexaAnalytics& wexaAnalytics)
      : _storeItems(std::move(storeConfig)), _packSize(packSize), _wexaAnalytics(wexaAnalytics) {}

  const std::vector<StoreItem>& StoreItems() const override { return _storeItems; }
  const PromotionList& PromotionItems() const override { return _promotionItems; }
  void BuyProductId(const std::string& storeKey, const Promotion* promotion) override;
  std::optional<ProductMetadata> GetProductMetadataFromStore(const std::string& id) const override;
  void InsertPromotionToStoreItems(const PromotionList& promotions) override;
  void InsertNonStoreItem(const StoreItem& item) override;
  void InsertNonStoreItemsList(const std::vector<std::shared_ptr<StoreItem>>& items) override;
  // Stops listening to the purchase service.
  void Dispose();

 private:
  void OnCreate() override;
  void CheckStoreItems();
  void OnStoreControllerInitComplete(const std::vector<StoreProduct>& products);
  void SetLocalizedShopPrices(const std::vector<StoreProduct>& products);
  void OnItemPurchaseComplete(bool result, const std::string& storeKey,
                              const std::string& transactionOrReason);
  bool IsPendingPromotion(const std::string& storeKey) const;
  std::optional<StoreItem> FindBoughtItem(const std::string& storeKey) const;
  void SendTransactionEvents(const std::optional<StoreItem>& item);

  std::vector<StoreItem> _storeItems;
  int _packSize;
  IWexaAnalytics& _wexaAnalytics;
  Ref<IapClient> _iapClient;
  // By item id, as the settings spell them: an item's own `price` is overwritten for display.
  std::map<int, std::string> _configuredPrices;
  std::vector<StoreItem> _nonStoreItems;
  PromotionList _promotionItems;
  std::optional<Promotion> _pendingPromotion;
};

}  // namespace mm
