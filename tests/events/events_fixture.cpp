/*
 * Sets up a simulated device with enough disco balls for events and gives tests short steps for
 * scripting the backend, playing a level and reading the outcome. Serve and WinLevel both settle
 * before they return, so a test can check scores and ranks straight after them.
 */
#include "tests/events/events_fixture.h"

#include "hosting/records/game_id.h"
#include "platform/time_units.h"
#include "server/events/event_plan.h"

namespace mm {
namespace {

// Enough for events and the leaderboard, not for the friends zone.
constexpr int kDiscoballs = 100;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

void EventsFixture::SetUp() { device.StartWithDiscoballs(kDiscoballs); }

void EventsFixture::Settle() { device.Wait(kSettleSeconds); }

// Counts over the transport's whole history and matches the end of the URL, so the call's name
// must come last in it.
int EventsFixture::RequestsTo(std::string_view call) {
  return std::ranges::count_if(
      device.System().transport->History(),
      [call](const HttpExchange& exchange) { return exchange.url.ends_with(call); });
}

void EventsFixture::Serve(const std::vector<TournamentDto>& events) {
  backend.Reply("getTournaments", ToJson(events));
  // Both calls get the same list, so a later update does not bring back other events.
  backend.Reply("updateTournaments", ToJson(events));
  Events().GetUpdatedLiveOps();
  Settle();
  ShowAtHome();
}

TournamentDto EventsFixture::EventOf(int id, TOURNAMENT_TYPE type, TOURNAMENT_GOAL goal) {
  server::EventPlan plan;
  plan.tournament_id = id;
  plan.type = type;
  plan.goal = goal;
  plan.card_type = 1;
  // A day left keeps the event running through the short waits.
  plan.duration_left = kSecondsPerDay;
  plan.pictures = "dance_battle";
  plan.assets = plan.Pictures();
  return plan;
}

void EventsFixture::ShowAtHome() {
  for (const TournamentPtr& event : Events().GetCurrentTournaments()) {
    Events().SetShownTournamentInHome(event->tournament_id);
  }
}

void EventsFixture::WinLevel(int discoballs, int cardType) {
  Events().UpdateTournamentsOnEndLevel(game_id::kConnectDots, cardType, discoballs, 1);
  Settle();
}

Tournament& EventsFixture::Event(int id) const {
  const TournamentPtr event = Events().GetTournamentById(id);
  // Throwing here names the missing id instead of dereferencing null.
  if (!event) throw std::runtime_error(fmt::format("there is no event {}", id));
  return *event;
}

}  // namespace mm
