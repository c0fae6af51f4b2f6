/*
 * Runs the app on a throwaway copy of the advanced save, with requests answered inside the
 * process, and ends the process on a fault. The constructor copies the folder, then builds a
 * harness whose `prepare` puts in the sealed transport, wrapped so that the caller can edit
 * replies. It also sets the frame wrapper, which steps the app and checks its faults.
 */
#include "tools/fuzz/common/trial.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/transports.h"
#include "server/backend.h"
#include "tools/drive/journey.h"
#include "tools/drive/monkey.h"

namespace mm::fuzz {
namespace {

namespace fs = std::filesystem;

// Some hours after the save was made, so that its timers have run.
constexpr char kTrialDate[] = "2027-03-02T15:00:00";
constexpr float kMonkeySeconds = 5;
// Long frames, as on a slow device, make more runs in the same time.
constexpr int kFramesPerStep = 4;

class EditingTransport : public Transport {
 public:
  EditingTransport(std::unique_ptr<Transport> inner, Trial::ReplyEditor edit)
      : _inner(std::move(inner)), _edit(std::move(edit)) {}

  void Poll() override { _inner->Poll(); }
  bool IsReachable() const override { return true; }

 private:
  void Start(HttpRequest request, Completion done) override {
    // The reply is edited before `done` hands it on. The callback holds `this`, so the transport
    // must live until its replies have come.
    _inner->Send(request, [this, request, done](HttpResponse response) {
      if (_edit) _edit(request, response);
      done(std::move(response));
    });
  }

  std::unique_ptr<Transport> _inner;
  Trial::ReplyEditor _edit;
};

// The stand-in alone answers, so that an address in hostile data never reaches the network.
std::unique_ptr<Transport> SealedTransport(const Platform& platform) {
  const auto random = std::make_shared<Random>(platform.options.seed);
  const auto backend = std::make_shared<server::Backend>(
      platform.options.dataDir / server::kDatabaseName, platform.assets, platform.clock, *random);
  // The handler keeps `random` too, so the generator lives as long as a backend that may refer to
  // it.
  return std::make_unique<InProcessTransport>(
      [random, backend](const HttpRequest& request) { return backend->Handle(request); });
}

// A download is replaced, never written to, so a link to it is as good as a copy.
void CopySave(const fs::path& folder) {
  fs::create_directories(folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(AdvancedSave())) {
    // Top-level files are copied in full, since a write through a hard link would change the
    // advanced save; only the contents of folders are linked.
    fs::copy(entry, folder / entry.path().filename(),
             entry.is_directory()
                 ? fs::copy_options::create_hard_links | fs::copy_options::recursive
                 : fs::copy_options::none);
  }
}

}  // namespace

void ReportFinding(std::string_view what) {
  fmt::print(stderr, "FINDING: {}\n", what);
  // No destructor runs after abort(), so the folder of a trial in progress stays on disk.
  std::abort();
}

fs::path AdvancedSave() { return FindAssetsDir().parent_path() / "work/save"; }

Trial::Trial(Player player, ReplyEditor editReply)
    : _folder(AdvancedSave().parent_path() / "trials" / SecureToken()) {
  CopySave(_folder);
  const auto prepare = [editReply](Platform& platform) {
    if (!std::getenv("FUZZ_LOG")) platform.log.SetSink([](LogLevel, std::string_view) {});
    platform.transport = std::make_unique<EditingTransport>(SealedTransport(platform), editReply);
  };
  _game = std::make_unique<Harness>(HarnessOptions{
      .platform = {.dataDir = _folder, .offline = true, .now = DateTime::Parse(kTrialDate)},
      .prepare = prepare,
      .allowFaults = true});
  // Only the stored values go, before the app starts; the rest of the copied folder stays.
  if (player == Player::Reinstalled) _game->Prefs().DeleteAll();
  _game->WrapFrames([this, frames = 0](const std::function<void()>&) mutable {
    // Three calls in four do nothing, and the fourth steps the app by four frames' time, so the
    // same time passes with a quarter of the updates.
    if (++frames % kFramesPerStep != 0) return;
    _game->Application().Step(kFramesPerStep * Harness::kFrameSeconds);
    CheckFaults();
  });
}

Trial::~Trial() {
  // The app is closed before its folder is removed from under it.
  _game.reset();
  fs::remove_all(_folder);
}

void Trial::PlayOn() {
  _game->Start();
  PlayJourney(*_game, 0);
  RunMonkey(*_game, kMonkeySeconds);
}

void Trial::CheckFaults() const {
  for (const std::string& fault : _game->Application().Faults()) {
    if (!fault.starts_with("Missing picture") && !fault.starts_with("Missing sound")) {
      ReportFinding(fault);
    }
  }
}

}  // namespace mm::fuzz
