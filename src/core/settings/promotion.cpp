/*
 * Handles how a promotion's end date is stored and finds promotions by id.
 */
#include "core/settings/promotion.h"

#include <algorithm>

namespace mm {

void Promotion::EndDateField(JsonFields& f) {
  // Reading, or writing a missing date, goes through the optional itself.
  if (f.IsReading() || !endDate) return f("endDate", endDate);
  std::string withOffset = endDate->ToIsoWithOffset();
  f("endDate", withOffset);
}

PromotionPtr FindPromotion(const PromotionList& list, int promotionId) {
  const auto found = std::ranges::find(list, promotionId, &Promotion::promotionId);
  return found == list.end() ? nullptr : *found;
}

}  // namespace mm
