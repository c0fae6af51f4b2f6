#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/asset_store.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/random.h"
#include "platform/sqlite.h"
#include "server/accounts/players.h"
#include "server/content_server.h"
#include "server/router.h"

namespace mm::server {

// One analytics event of a player, seen for the first time.
struct PlayerEvent {
  const Player& player;  // With the profile that the event carried.
  int type;              // An EVENT_TYPE.
  std::string info;
};

// The stand-in for the backend and the content server. A feature is a function in features.cpp that
// makes its tables and adds its routes:
//
//   void AddGiftRoutes(Backend& backend) {
//     backend.db.Execute("CREATE TABLE IF NOT EXISTS gifts (...)");
//     backend.routes.Get("/gifts", [&backend](const Call& call) {
//       return Json::From(GiftsOf(backend.db, call.Caller().id));
//     });
//   }
//
// Each request runs in one transaction, so a request that fails changes nothing.
class Backend {
 public:
  using EventListener = std::function<void(const PlayerEvent&)>;

  // The assets, clock and random source must outlive the backend.
  Backend(const std::filesystem::path& databaseFile, const AssetStore& assets,
          const WallClock& clock, Random& random);
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  HttpResponse Handle(const HttpRequest& request);

  void OnEvent(EventListener listener) { _eventListeners.push_back(std::move(listener)); }
  void Publish(const PlayerEvent& event) const;

  // Whole days since this was first asked of its database.
  int DaysOpen();

  // A shipped JSON file, such as "data/settings.json", parsed once while the assets stay as they
  // are. Throws when it is missing or malformed.
  const Json& ReadData(std::string_view path) const;

  const AssetStore& assets;
  const WallClock& clock;
  Random& random;
  Database db;
  Players players;
  ContentServer content;
  Router routes;
  // The development dashboard's endpoints, below "/dashboard/v1"; they answer only when
  // `development` is set.
  Router dashboard;
  bool development = false;

 private:
  HttpResponse HandleApi(const HttpRequest& request, const std::string& path);
  HttpResponse HandleDashboard(const HttpRequest& request, const std::string& path);

  std::vector<EventListener> _eventListeners;
  std::optional<int64_t> _openedAt;
  // Each request would otherwise parse the settings again, and they are tens of kilobytes.
  mutable std::map<std::string, Json, std::less<>> _data;
  mutable int _dataRevision = 0;
};

// The name of the backend's database in a data folder.
inline constexpr char kDatabaseName[] = "server.db";
// The table of accounts. A database without it has made none yet.
inline constexpr char kPlayersTable[] = "players";

}  // namespace mm::server
