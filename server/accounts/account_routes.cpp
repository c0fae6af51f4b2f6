/*
 * Turns a client's batch of events into account changes, tells a player's app whether the account
 * is barred, and stores avatar pictures. PostEvents gives a lone new-user event to Register and
 * any other batch to ReceiveEvents. Newly made accounts and received batches go through Record,
 * which publishes an event to the backend's listeners only when it was not stored before. Handlers
 * refuse a call by throwing HttpError, and the request's transaction then drops what they wrote.
 */
#include "server/accounts/account_routes.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/analytics/event_records.h"
#include "core/settings/consts.h"
#include "server/backend.h"

namespace mm::server {
namespace {

// 8 * 1,048,576 = 8,388,608 bytes; a file of exactly this size is still accepted.
constexpr size_t kMaxAvatarBytes = size_t{8} << 20;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// An app may send an event again. RecordEvent returns false for an id it already holds for this
// player, so listeners do not hear of it twice.
void Record(Backend& backend, const Player& player, const Events& event) {
  const std::string info = event.value.event_info ? event.value.event_info->Text() : "";
  if (backend.players.RecordEvent(player.id, event.event_id, event.key, info)) {
    backend.Publish({player, event.key, info});
  }
}

// The account is created first because its name needs the id: id 100001 becomes "Player100001".
// Create has already written the row, so the name and country take a second Save.
Player CreateAccount(Backend& backend, const Events& event) {
  Player player = backend.players.Create(event.value.user, backend.clock.Now());
  player.profile.name = fmt::format("Player{}", player.id);
  player.profile.country_name = "United States";
  player.profile.country_iso = "us";
  backend.players.Save(player);
  Record(backend, player, event);
  return player;
}

// A device that has lost its user id but kept its token gets its old account back.
EventResponse Register(Backend& backend, const Call& call, const Events& event) {
  const Player player = call.caller ? *call.caller : CreateAccount(backend, event);
  Userdata user = player.profile;
  // A Player never carries its token, so it is fetched separately; this answer is how the app
  // learns it.
  user.token = backend.players.TokenOf(player.id);
  return {.event_type = EVENT_TYPE::NEW_USER, .user = user};
}

std::vector<EventResponse> ReceiveEvents(Backend& backend, Player player,
                                         const std::vector<Events>& events) {
  std::vector<EventResponse> answers;
  for (const Events& event : events) {
    // Events queued before the account existed still carry the placeholder name and country.
    const Userdata before = player.profile;
    // The event's profile is taken over whole, then the fields that the server decides are put
    // back: the id, the country, and the name if the app still sends the default one.
    player.profile = event.value.user;
    player.profile.user_id = before.user_id;
    player.profile.token.clear();
    player.profile.country_name = before.country_name;
    player.profile.country_iso = before.country_iso;
    if (player.profile.name == Userdata::kDefaultName) player.profile.name = before.name;
    player.lastSeen = backend.clock.Now();
    // A repeated event is not published again, yet its profile and time still count and a push
    // token is still answered.
    Record(backend, player, event);
    if (event.key == EVENT_TYPE::PUSH_TOKEN) answers.push_back({event.key, std::nullopt});
  }
  // Only the latest event's profile stays, and nothing in between reads it from the table.
  if (!events.empty()) backend.players.Save(player);
  return answers;
}

Json PostEvents(Backend& backend, const Call& call) {
  // The events travel as JSON text inside the JSON body, so they are parsed in two steps, and
  // either one can answer 400.
  const auto events = ParseOrReject<std::vector<Events>>(call.Body<EventsBody>().events.Text());
  // Checked before anything is written. Stored events are told apart by id, so a player's second
  // event with an empty id would pass for a repeat of the first.
  if (std::ranges::any_of(events, [](const Events& event) { return event.event_id.empty(); })) {
    throw HttpError::BadRequest("an event has no id");
  }
  if (events.size() == 1 && events[0].key == EVENT_TYPE::NEW_USER) {
    return Json::From(std::vector{Register(backend, call, events[0])});
  }
  // The route is open to anyone, so the demand for a known player is made here: Caller answers 401
  // without one.
  return Json::From(ReceiveEvents(backend, call.Caller(), events));
}

// Echoing the token tells the app to wipe itself, so only a barred player gets it back.
Json CheckAccount(const Backend& backend, const Player& player) {
  const bool barred = backend.players.IsBarred(player.id);
  return Json::Object().Set("session_token",
                            barred ? Json(backend.players.TokenOf(player.id)) : Json());
}

Json UploadAvatar(Backend& backend, const Call& call) {
  const auto sections =
      DecodeMultipart(call.http.Header("Content-Type").value_or(""), call.http.body);
  if (!sections) throw HttpError::BadRequest("not a multipart form");
  const auto file = std::ranges::find(*sections, "avatar_file", &MultipartSection::name);
  // The comparison with end() must come first, because the other two tests read through the
  // iterator.
  if (file == sections->end() || !file->data.starts_with(kPngSignature) ||
      file->data.size() > kMaxAvatarBytes) {
    throw HttpError::BadRequest("avatar_file must be a PNG of moderate size");
  }

  Player player = call.Caller();
  player.profile.avatar_url = backend.content.StoreAvatar(player.id, file->data);
  backend.players.Save(player);
  return player.profile.avatar_url;
}

}  // namespace

void AddAccountRoutes(Backend& backend) {
  // Open to anyone because a new app has no token until its first event has been answered.
  backend.routes.Post(
      "/events", [&backend](const Call& call) { return PostEvents(backend, call); },
      Access::Anyone);
  backend.routes.Get("/whitelist/auth",
                     [&backend](const Call& call) { return CheckAccount(backend, call.Caller()); });
  backend.routes.Post("/users/uploadimage",
                      [&backend](const Call& call) { return UploadAvatar(backend, call); });
}

}  // namespace mm::server
