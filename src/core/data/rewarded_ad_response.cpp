/*
 * Combines the two flags of a rewarded-ad offer into one answer, logging both so that a refusal
 * shows its cause.
 */
#include "core/data/rewarded_ad_response.h"

#include <fmt/format.h>

#include "core/logging/wexa_logger.h"
#include "platform/strings.h"

namespace mm {

bool RewardedAdResponse::IsAdReadyAndAvailablePerSegment(const Object& asker) const {
  WexaLogger::Log(
      asker, fmt::format("IsAdReadyAndAvailablePerSegment: isAdReady={}, availablePerSegment={}",
                         BoolText(IsAdReady), BoolText(AvailablePerSegment)));
  // A loaded ad outside the segment still gives false.
  return IsAdReady && AvailablePerSegment;
}

}  // namespace mm
