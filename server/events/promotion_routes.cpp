#include <fmt/format.h>
#include "core/settings/promotion.h"
#include "server/backend.h"
#include "server/events/event_routes.h"
#include "server/events/schedule.h"

namespace mm::server {
namespace {

// An entry of the schedule is the promotion as it is sent, without what depends on the run.
// "pictures" begins the file names of its pictures.
Json Describe(const Run<Json>& run, int64_t now) {
  Json promotion = *run.entry;
  const auto url = [stem = promotion["pictures"].AsString()](std::string_view part) {
    return ContentUrl(fmt::format("/quarbles/assets/promotions/{}_{}.png", stem, part));
  };
  PromotionAssets assets{url("home_icon"), url("banner"), url("poster"), url("button")};
  if (promotion["type"].As<PROMOTION_TYPE>() == PROMOTION_TYPE::BANKED) {
    assets.goalIcon = url("goal_icon");
    assets.altHomeIcon = url("alt_home_icon");
  }
  promotion.Remove("pictures");
  return promotion.Set("promotion_id", run.id)
      .Set("duration_left", run.end - now)
      .Set("assets", Json::From(assets));
}

}  // namespace

void AddPromotionRoutes(Backend& backend) {
  const Schedule<Json> schedule(backend.ReadData("data/server/promotions.json")["tracks"]);
  backend.routes.Get("/promotions/getActivePromotions", [&backend, schedule](const Call&) {
    const int64_t now = backend.clock.UtcNow().UnixSeconds();
    Json promotions = Json::Array();
    for (const Run<Json>& run : schedule.ListedAt(now)) {
      promotions.Push(Describe(run, now));
    }
    return promotions;
  });
}

}  // namespace mm::server
