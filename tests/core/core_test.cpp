/*
 * Runs the app for a test and answers its requests from a backend in the same process. Opening the
 * harness calls Prepare, which hooks the log and, unless the run is offline or has its own
 * address, creates the backend and sets Network as the transport. A request then waits in Network
 * until a poll, where Respond tries the test's own answers before the backend.
 */
#include "tests/core/core_test.h"

#include "core/backend/response_data.h"
#include "core/boot/screens_service.h"
#include "engine/scene/scene_manager.h"
#include "platform/files.h"

namespace mm {

class CoreTest::Network : public Transport {
 public:
  explicit Network(CoreTest& test) : _test(test) {}

  bool IsReachable() const override { return true; }

  void Poll() override {
    // The queue is emptied before the loop because a completion may send another request, which
    // Start appends to it. Such a request, like one that is held, waits for the next poll.
    for (auto& [request, done] : std::exchange(_waiting, {})) {
      if (_test.held && Contains(request.url, *_test.held)) {
        _waiting.emplace_back(request, done);
      } else {
        done(_test.Respond(request));
      }
    }
  }

 private:
  void Start(HttpRequest request, Completion done) override {
    _test.requests.push_back(request);
    _waiting.emplace_back(std::move(request), std::move(done));
  }

  CoreTest& _test;
  std::vector<std::pair<HttpRequest, Completion>> _waiting;
};

CoreTest::CoreTest() {
  options.dataDir = folder / "player";
  options.seed = 1;
  options.now = DateTime(2025, 3, 10, 12);
}

CoreTest::~CoreTest() { Quit(); }

Preferences& CoreTest::Prefs() {
  if (!harness) {
    harness = std::make_unique<Harness>(HarnessOptions{
        .platform = options, .prepare = [this](Platform& platform) { Prepare(platform); }});
  }
  return harness->Prefs();
}

void CoreTest::Prepare(Platform& platform) {
  platform.log.SetSink([this](LogLevel level, std::string_view line) {
    (log += line) += '\n';
    if (level == LogLevel::Error) (errors += line) += '\n';
  });
  // Here the platform keeps its own transport and the backend stays null, so answers and held have
  // no effect and requests stays empty.
  if (options.offline || !options.apiUrl.empty()) return;
  backend = std::make_unique<server::Backend>(folder / server::kDatabaseName, platform.assets,
                                              platform.clock, platform.random);
  platform.transport = std::make_unique<Network>(*this);
}

void CoreTest::StartHub() {
  // A harness that Prefs only opened is kept, so what a test has set through it reaches this
  // start.
  if (harness && harness->IsRunning()) Quit();
  Prefs();
  harness->StartEmpty();
  EXPECT_TRUE(Await(Hub().InitManager())) << log;
}

bool CoreTest::Boot() {
  if (harness && harness->IsRunning()) Quit();
  Prefs();
  harness->Start();
  const auto isOver = [this] {
    return Get<ScreensService>().Current() == ScreensIds::MainScreen &&
           !Application().Scenes().IsLoaded("SplashScene");
  };
  // Quitting ends the wait too, so a start that gives up returns false without using up the 60
  // seconds.
  WaitFor([&] { return isOver() || Application().IsQuitting(); });
  return isOver();
}

void CoreTest::Quit() {
  // The backend was built on the platform's assets, clock and random source, so it goes before the
  // harness.
  backend.reset();
  harness.reset();
  // With the same seed the next run would repeat this one's event ids.
  ++*options.seed;
}

bool CoreTest::WaitFor(const std::function<bool()>& condition, float seconds) {
  return harness->WaitFor(condition, seconds);
}

void CoreTest::Answer(std::string piece, HttpResponse response) {
  // Respond takes the first match, so the newest answer for a piece hides the older ones.
  answers.insert(answers.begin(), {std::move(piece), std::move(response)});
}

HttpResponse CoreTest::Envelope(std::string payload) {
  return {.status = 200, .body = ToJson(ResponseData{"true", std::move(payload)})};
}

HttpResponse CoreTest::Respond(const HttpRequest& request) {
  for (const auto& [piece, response] : answers) {
    if (Contains(request.url, piece)) return response;
  }
  return backend->Handle(request);
}

std::vector<HttpRequest> CoreTest::RequestsTo(std::string_view piece) const {
  std::vector<HttpRequest> found = requests;
  std::erase_if(found, [&](const HttpRequest& request) { return !Contains(request.url, piece); });
  return found;
}

void CoreTest::ShipSettings(const std::function<void(Json&)>& edit) {
  const auto original = FindAssetsDir() / "data";
  if (options.shippedDir.empty()) {
    options.shippedDir = folder / "shipped";
    std::filesystem::copy(std::filesystem::canonical(original), options.shippedDir,
                          std::filesystem::copy_options::recursive);
  }
  // The unedited file is read each time, so a second call replaces the first edit and does not add
  // to it.
  Json settings = Json::Parse(ReadFile(original / "settings.json").value()).value();
  edit(settings);
  WriteFileAtomically(options.shippedDir / "settings.json", settings.Dump());
}

}  // namespace mm
