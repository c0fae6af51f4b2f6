/*
 * Serves the friends zone's POST route: the simulated players move first, then each queued action
 * is applied once, and the view is read last so that it shows the results. The table of seen
 * events is what makes a repeated delivery harmless.
 */
#include "server/social/social_routes.h"

#include "server/backend.h"
#include "server/social/social_network.h"
#include "social/queue/action_queue.h"

namespace mm::server {
namespace {

// A pair already in the table is ignored and changes no row, so 0 means a repeat.
bool IsFirstDelivery(Database& db, int player, const ActionQueue& action) {
  return db.Run("INSERT OR IGNORE INTO seen_social_actions VALUES (?, ?)", player, action.eventId) >
         0;
}

Json PostSocial(Backend& backend, SocialNetwork& network, const Call& call) {
  const int player = call.Caller().id;
  const auto actions = ParseOrReject<std::vector<ActionQueue>>(call.Form("action_list"));
  // Going first makes the simulated players answer one poll later, as if they had taken a moment.
  network.Simulate(player);
  bool wantsSuggestions = false;
  for (const ActionQueue& action : actions) {
    if (action.eventId.empty()) throw HttpError::BadRequest("an action has no id");
    // Noted even for a repeat, so a resent request still gets its suggestions.
    wantsSuggestions |= action.actionType == SOCIAL_ACTION_TYPE::FRIEND_SUGGESTION;
    if (IsFirstDelivery(backend.db, player, action)) {
      network.Apply(player, action.actionType, action.data);
    }
  }
  return Json::From(network.ViewOf(player, wantsSuggestions));
}

}  // namespace

void AddSocialRoutes(Backend& backend) {
  backend.db.Execute(R"(
    CREATE TABLE IF NOT EXISTS seen_social_actions (
      player INTEGER NOT NULL, event_id TEXT NOT NULL,
      PRIMARY KEY (player, event_id)) WITHOUT ROWID;)");
  // The route's copy of this pointer keeps the network alive after the function returns.
  auto network = std::make_shared<SocialNetwork>(backend);
  network->CreateTables();
  backend.routes.Post("/social", [&backend, network](const Call& call) {
    return PostSocial(backend, *network, call);
  });
}

}  // namespace mm::server
