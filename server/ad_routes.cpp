#include "server/ad_routes.h"

#include "server/backend.h"
#include "shop/ads/ads_segment.h"

namespace mm::server {

void AddAdRoutes(Backend& backend) {
  backend.routes.Get("/monetization/getMonetizationSegments", [&backend](const Call&) {
    // Going through the record spells out the members that the file leaves at zero.
    const Json table = backend.ReadData("data/server/ad_segments.json");
    return Json::From(table.As<std::vector<AdsSegmentDto>>().value());
  });
}

}  // namespace mm::server
