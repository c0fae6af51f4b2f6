#include "app/network.h"

#include "core/backend/stand_in_hosts.h"
#include "engine/core/background_thread.h"
#include "platform/download_cache.h"
#include "platform/platform.h"
#include "platform/transports.h"
#include "server/backend.h"

namespace mm {
namespace {

// Short, because the splash waits for the first request.
constexpr NetworkLimits kLimits{.connectSeconds = 5, .stallSeconds = 10, .totalSeconds = 30};

// A server elsewhere takes a request a moment after it was sent. The stand-in takes it at the time
// of the frame after the one that sent it, which is the first that can take its answer.
constexpr float kAnswerDelaySeconds = 1.f / 60;

// The stand-in draws from its own source, so that requests never change what the game draws. It
// answers on a thread of its own, as a server elsewhere would, so that its database and its clock
// belong to that thread from the first request on.
class StandIn {
 public:
  explicit StandIn(Platform& platform)
      : _platformClock(platform.clock), _clock(platform.clock), _random(platform.options.seed) {
    const auto file = platform.options.dataDir / server::kDatabaseName;
    try {
      Open(platform, file);
      // The testers' dashboard opens with the game's test keys.
      _backend->development = platform.options.debug;
    } catch (const DatabaseError& error) {
      platform.log.Error("The stand-in backend is down: " + file.string() + ": " + error.what());
    }
  }

  // On the sender's thread: the request is timed when sent, as the game's clock reads then.
  ThreadedTransport::Answer Prepare(HttpRequest request) {
    WallClock takenAt = _platformClock;
    takenAt.Advance(kAnswerDelaySeconds);
    return [this, request = std::move(request), takenAt] {
      _clock = takenAt;
      return Handle(request);
    };
  }

 private:
  HttpResponse Handle(const HttpRequest& request) {
    if (!_backend) return HttpResponse::ConnectionError("the stand-in backend is down");
    // Where the real backend stands, its files take none of the player's room.
    if (IsShortOfSpace(_folder, kRoomLeftByTheStandIn)) {
      return HttpResponse::ConnectionError("the disk is too full for the stand-in backend");
    }
    return _backend->Handle(request);
  }

  // A damaged database is set aside like a damaged save. A new one knows no accounts, so the game
  // forgets the one it had there and registers again.
  void Open(Platform& platform, const std::filesystem::path& file) {
    _folder = file.parent_path();
    if (!IsSound(file)) {
      platform.log.Warning("The stand-in backend's database is damaged. It was kept as " +
                           SetAsideDamaged(file).string());
    }
    if (!Database(file).HasTable(server::kPlayersTable) && platform.prefs.HasKey("user_id")) {
      platform.log.Warning("The stand-in backend starts afresh, so the game registers again");
      platform.prefs.DeleteKey("user_id");
      platform.prefs.DeleteKey("token");
    }
    _backend.emplace(file, platform.assets, _clock, _random);
    // The frame after a request waits for its answer, and would otherwise wait for the sync that
    // ends each fold of the database's journal.
    _backend->db.FoldInBackground();
  }

  static bool IsSound(const std::filesystem::path& file) {
    try {
      return Database(file).IsSound();
    } catch (const DatabaseError& error) {
      if (error.IsDamage()) return false;
      throw;
    }
  }

  const WallClock& _platformClock;
  // What the backend reads: the time at which the request being answered was taken.
  WallClock _clock;
  std::filesystem::path _folder;
  Random _random;
  std::optional<server::Backend> _backend;
};

}  // namespace

std::unique_ptr<Transport> MakeTransport(Platform& platform) {
  const PlatformOptions& options = platform.options;
  if (options.offline) {
    // Said once here, since each request it refuses is then logged as news, not as an error.
    platform.log.Warning(kOfflineNotice);
    return std::make_unique<OfflineTransport>();
  }

  auto transport = std::make_unique<RoutingTransport>(MakeCurlTransport(kLimits));
  if (options.apiUrl.empty() || options.contentUrl.empty()) {
    const ThreadedTransport::Preparer prepare =
        [standIn = std::make_shared<StandIn>(platform)](HttpRequest request) {
          return standIn->Prepare(std::move(request));
        };
    const auto thread = std::make_shared<JobThread>();
    // Its answers wait for the next frame, so a request that wakes it does not take the processor
    // from the main thread in the middle of the frame that sent it.
    thread->Give(MarkAsBackgroundThread);
    for (const std::string host : {kStandInApiHost, kStandInContentHost}) {
      transport->Route(host + '/', std::make_unique<ThreadedTransport>(prepare, thread));
    }
  }
  return transport;
}

}  // namespace mm
