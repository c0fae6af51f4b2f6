#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/promotion.h"
#include "engine/core/object.h"
#include "platform/sdk/store_sdk.h"

namespace mm {

// The in-app store: what is for sale, and the road of a purchase up to its crediting.
class IStoreService : public Object {
 public:
  static constexpr int kNoPromotion = -1;

  // Once for each result: success, the item (null when none matches) and the promotion's id.
  Event<bool, const StoreItem*, int> HandleItemPurchaseComplete;

  virtual const std::vector<StoreItem>& StoreItems() const = 0;
  virtual const PromotionList& PromotionItems() const = 0;
  // `promotion` is null for a plain item.
  virtual void BuyProductId(const std::string& storeKey, const Promotion* promotion) = 0;
  virtual std::optional<ProductMetadata> GetProductMetadataFromStore(
      const std::string& id) const = 0;
  virtual void InsertPromotionToStoreItems(const PromotionList& promotions) = 0;
  // Items that are sold outside the shop.
  virtual void InsertNonStoreItem(const StoreItem& item) = 0;
  virtual void InsertNonStoreItemsList(const std::vector<std::shared_ptr<StoreItem>>& items) = 0;
};

}  // namespace mm
