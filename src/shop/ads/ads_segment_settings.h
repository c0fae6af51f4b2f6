#pragma once

#include <vector>

#include "engine/core/object.h"
#include "shop/ads/ads_segment.h"

namespace mm {

// Asks the backend for the player's ad rules.
class AdsSegmentSettings : public Object {
 public:
  // A failed request gives no rules, so there are no ads until a later one succeeds.
  Task<std::vector<AdsSegmentDto>> FetchLatestSegmentsAsync();
};

}  // namespace mm
