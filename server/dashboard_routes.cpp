#include "server/dashboard_routes.h"

#include "platform/strings.h"
#include "server/backend.h"

namespace mm::server {
namespace {

constexpr int64_t kWeekSeconds = 7 * 24 * 60 * 60;

// The dashboard keeps its own creation date for an account: a week before the first request for
// it, and a week earlier at each one after.
Json MoveCreationBackAWeek(Backend& backend, const Call& call) {
  const std::optional<int> id = ParseInt(call.parameter);
  if (!id || !backend.players.Find(*id)) throw HttpError::NotFound();
  backend.db.Run(
      "INSERT INTO player_created (player_id, created) VALUES (?, ?) ON CONFLICT(player_id) "
      "DO UPDATE SET created = created - ?",
      *id, backend.clock.UtcNow().UnixSeconds() - kWeekSeconds, kWeekSeconds);
  return "ok";
}

}  // namespace

void AddDashboardRoutes(Backend& backend) {
  backend.db.Execute(
      "CREATE TABLE IF NOT EXISTS player_created (player_id INTEGER PRIMARY KEY, "
      "created INTEGER NOT NULL)");
  backend.dashboard.Get(
      "/users/updateUserCreatedDate/*",
      [&backend](const Call& call) { return MoveCreationBackAWeek(backend, call); },
      Access::Anyone);
}

}  // namespace mm::server
