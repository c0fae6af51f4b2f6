#include "tests/events/events_fixture.h"

#include "core/backend/response_data.h"
#include "platform/transports.h"
#include "server/events/event_plan.h"

namespace mm {
namespace {

constexpr int kDiscoballsPastEventUnlock = 100;
constexpr int kQuietFrames = 10;

std::string CallOf(const std::string& url) { return url.substr(url.rfind('/') + 1); }

}  // namespace

void EventsFixture::SetUp() {
  Start();
  Hub().addDiscoballs(kDiscoballsPastEventUnlock);
  Hub().OnFeatureUnlocked(FEATURES::SILVER_CARD);
  Hub().OnFeatureUnlocked(FEATURES::TOURNAMENTS);
  Restart();
}

void EventsFixture::Connect(Platform& platform) {
  platform.log.SetSink(nullptr);
  _backend.emplace(platform.options.dataDir / server::kDatabaseName, platform.assets,
                   platform.clock, _serverRandom);
  platform.transport = std::make_unique<InProcessTransport>(
      [this](const HttpRequest& request) { return Answer(request); });
  SetOnline(_online);
}

void EventsFixture::Start() {
  _harness.StartEmpty();
  Hub().InitManager();
  Settle();
}

void EventsFixture::Restart(double secondsLater) {
  _harness.Stop(secondsLater);
  Start();
}

void EventsFixture::Settle() {
  const auto isUnderWay = [](const HttpExchange& exchange) { return !exchange.status; };
  for (int quiet = 0; quiet < kQuietFrames;) {
    _harness.Step();
    quiet = std::ranges::any_of(_harness.System().transport->History(), isUnderWay) ? 0 : quiet + 1;
  }
}

void EventsFixture::SetOnline(bool online) {
  _online = online;
  static_cast<InProcessTransport&>(*_harness.System().transport).SetReachable(online);
}

int EventsFixture::RequestsTo(std::string_view call) {
  return std::ranges::count_if(
      _harness.System().transport->History(),
      [call](const HttpExchange& exchange) { return CallOf(exchange.url) == call; });
}

HttpResponse EventsFixture::Answer(const HttpRequest& request) {
  const std::string call = CallOf(request.url);
  if (call == lostRequest) return HttpResponse::ConnectionError("the request was lost");
  if (scripted.contains(call))
    return {.status = 200, .body = ToJson(ResponseData{"true", scripted[call].Dump()})};
  const HttpResponse response = _backend->Handle(request);
  return call == lostReply ? HttpResponse::ConnectionError("the reply was lost") : response;
}

void EventsFixture::Serve(const std::vector<TournamentDto>& events) {
  scripted["getTournaments"] = scripted["updateTournaments"] = Json::From(events);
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
  plan.duration_left = kDay;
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
  Events().UpdateTournamentsOnEndLevel(kDotsGame, cardType, discoballs, 1);
  Settle();
}

Tournament& EventsFixture::Event(int id) const {
  const TournamentPtr event = Events().GetTournamentById(id);
  if (!event) throw std::runtime_error(fmt::format("there is no event {}", id));
  return *event;
}

}  // namespace mm
