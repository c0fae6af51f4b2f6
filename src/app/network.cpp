#include "app/network.h"

#include "core/backend/stand_in_hosts.h"
#include "platform/download_cache.h"
#include "platform/platform.h"
#include "platform/transports.h"
#include "server/backend.h"

namespace mm {
namespace {

// Short, because the splash waits for the first request.
constexpr NetworkLimits kLimits{.connectSeconds = 5, .stallSeconds = 10, .totalSeconds = 30};

// The stand-in draws from its own source, so that requests never change what the game draws.
class StandIn {
 public:
  explicit StandIn(Platform& platform) : _random(platform.options.seed) {
    const auto file = platform.options.dataDir / server::kDatabaseName;
    try {
      Open(platform, file);
      // The testers' dashboard opens with the game's test keys.
      _backend->development = platform.options.debug;
    } catch (const DatabaseError& error) {
      platform.log.Error("The stand-in backend is down: " + file.string() + ": " + error.what());
    }
  }

  HttpResponse Handle(const HttpRequest& request) {
    if (!_backend) return HttpResponse::ConnectionError("the stand-in backend is down");
    // Where the real backend stands, its files take none of the player's room.
    if (IsShortOfSpace(_folder, kRoomLeftByTheStandIn)) {
      return HttpResponse::ConnectionError("the disk is too full for the stand-in backend");
    }
    return _backend->Handle(request);
  }

 private:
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
    _backend.emplace(file, platform.assets, platform.clock, _random);
    // It answers on the game's main thread, whose frames would otherwise wait for the sync that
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
    const HttpHandler handler =
        [standIn = std::make_shared<StandIn>(platform)](const HttpRequest& request) {
          return standIn->Handle(request);
        };
    for (const std::string host : {kStandInApiHost, kStandInContentHost}) {
      transport->Route(host + '/', std::make_unique<InProcessTransport>(handler));
    }
  }
  return transport;
}

}  // namespace mm
