/*
 * Requests the player's ad rules, sending the user token and the app version header along.
 */
#include "shop/ads/ads_segment_settings.h"

#include "core/backend/addresses.h"
#include "core/backend/async_http_client.h"
#include "core/backend/reported_request.h"
#include "core/settings/app_version_manager.h"

namespace mm {

Task<std::vector<AdsSegmentDto>> AdsSegmentSettings::FetchLatestSegmentsAsync() {
  const auto segments = co_await Get<ReportedRequest>().Send<std::vector<AdsSegmentDto>>(
      ApiUrl("/monetization/getMonetizationSegments"),
      {UserToken::Get(*this), AppVersionManager::GetVersionHeader(*this)});
  // A missing answer becomes an empty list, which callers cannot tell from a player without rules.
  co_return segments.answer.value_or(std::vector<AdsSegmentDto>());
}

}  // namespace mm
