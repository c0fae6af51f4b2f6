#pragma once

#include <map>
#include <string>

#include "core/settings/promotion.h"
#include "engine/core/object.h"

namespace mm {

// The promotions, as the hub's facades read their piggy banks for the win screen.
class IPromotions : public Object {
 public:
  // The displayable promotions. Each call also advances the countdowns.
  virtual PromotionList GetPromotions() = 0;
  // The cash that the last won level put into piggy banks, by the address of their goal icon.
  virtual const std::map<std::string, int>& UpdatedBankedPromotionsIcons() const = 0;
};

}  // namespace mm
