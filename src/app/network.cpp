#include "app/network.h"

#include "core/backend/stand_in_hosts.h"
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
  explicit StandIn(const Platform& platform) : _random(platform.options.seed) {
    const auto file = platform.options.dataDir / server::kDatabaseName;
    try {
      _backend.emplace(file, platform.assets, platform.clock, _random);
      // The testers' dashboard opens with the game's test keys.
      _backend->development = platform.options.debug;
    } catch (const DatabaseError& error) {
      platform.log.Error("The stand-in backend is down: " + file.string() + ": " + error.what());
    }
  }

  HttpResponse Handle(const HttpRequest& request) {
    if (!_backend) return HttpResponse::ConnectionError("the stand-in backend is down");
    return _backend->Handle(request);
  }

 private:
  Random _random;
  std::optional<server::Backend> _backend;
};

}  // namespace

std::unique_ptr<Transport> MakeTransport(const Platform& platform) {
  const PlatformOptions& options = platform.options;
  if (options.offline) return std::make_unique<OfflineTransport>();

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
