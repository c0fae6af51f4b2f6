/*
 * Sets up the server's features by handing the same backend to each one in turn.
 */
#include "server/features.h"

#include "server/accounts/account_routes.h"
#include "server/ad_routes.h"
#include "server/dashboard_routes.h"
#include "server/events/event_routes.h"
#include "server/linking/linking_routes.h"
#include "server/settings_routes.h"
#include "server/social/social_routes.h"

namespace mm::server {

void AddFeatures(Backend& backend) {
  AddAccountRoutes(backend);
  AddSettingsRoutes(backend);
  AddAdRoutes(backend);
  AddSocialRoutes(backend);
  AddTournamentRoutes(backend);
  AddPromotionRoutes(backend);
  AddLeaderboardRoutes(backend);
  // Its handlers dispatch to the tournament and promotion routes, which therefore must exist
  // before the first connect request.
  AddLinkingRoutes(backend);
  AddDashboardRoutes(backend);
}

}  // namespace mm::server
