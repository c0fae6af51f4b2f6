/*
 * Connects the tournament endpoints to one LiveEvents shared by all of them. Each handler takes
 * the player from the call, reads its input and passes it on; LiveEvents decides whether the event
 * may be changed. Input that cannot be read ends in an HttpError, while a score or a final status
 * for an event that is not listed is passed over in silence.
 */
#include <memory>
#include "server/backend.h"
#include "server/events/event_routes.h"
#include "server/events/live_events.h"

namespace mm::server {
namespace {

// A missing field and one of the wrong type are answered alike, with a bad request that names the
// field.
int RequiredNumber(const Json& body, std::string_view name) {
  const std::optional<int> number = body[name].As<int>();
  if (!number) throw HttpError::BadRequest(std::string(name) + " is not a number");
  return *number;
}

Json GetTournaments(LiveEvents& events, const Call& call) {
  return Json::From(events.ListFor(call.Caller().id));
}

Json UpdateTournaments(LiveEvents& events, const Call& call) {
  // The whole list is parsed before the first score is stored, so a malformed one changes nothing.
  // A score for an event that has ended does not stop those after it.
  for (const TournamentScore total :
       ParseOrReject<std::vector<TournamentScore>>(call.Form("tournament_updates"))) {
    events.SetScore(call.Caller().id, total);
  }
  // Listing again after the updates gives the app ranks that reflect its new scores.
  return GetTournaments(events, call);
}

Json SelectTeam(LiveEvents& events, const Call& call) {
  const Json body = call.Body<Json>();
  const TournamentScore total{RequiredNumber(body, "tournament_id"), body["score"].AsInt()};
  const std::optional<TournamentDto> event =
      events.SelectTeam(call.Caller().id, total, RequiredNumber(body, "team_id"));
  if (!event) throw HttpError::BadRequest("there is no such team to join");
  return Json::From(*event);
}

Json UpdateTournamentStatus(LiveEvents& events, const Call& call) {
  const Json body = call.Body<Json>();
  events.Close(call.Caller().id, RequiredNumber(body, "tournament_id"),
               RequiredNumber(body, "final_rank"));
  return Json::Array();
}

Json PurchaseItem(LiveEvents& events, const Call& call) {
  const Json body = call.Body<Json>();
  // A refused purchase is an ordinary answer with the text "error", not an HTTP error.
  return events.Purchase(call.Caller().id, RequiredNumber(body, "tournament_id"),
                         body["item_name"].AsString())
             ? "ok"
             : "error";
}

}  // namespace

void AddTournamentRoutes(Backend& backend) {
  const auto events = std::make_shared<LiveEvents>(backend);
  // The inner lambda must copy the shared pointer: `events` is a local variable, and the handlers
  // run after this function has returned.
  const auto with = [&events](Json (*handler)(LiveEvents&, const Call&)) {
    return [events, handler](const Call& call) { return handler(*events, call); };
  };
  backend.routes.Get("/tournaments/getTournaments", with(GetTournaments));
  backend.routes.Post("/tournaments/updateTournaments", with(UpdateTournaments));
  backend.routes.Put("/tournaments/selectTeam", with(SelectTeam));
  backend.routes.Put("/tournaments/updateTournamentStatus", with(UpdateTournamentStatus));
  backend.routes.Post("/tournaments/purchaseItem", with(PurchaseItem));
}

}  // namespace mm::server
