#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http.h"

namespace mm {

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

// Answers each request by calling a function, on the next Poll. An exception becomes a 500.
class InProcessTransport : public Transport {
 public:
  explicit InProcessTransport(HttpHandler handler) : _handler(std::move(handler)) {}

  void Poll() override;
  bool IsReachable() const override { return _reachable; }
  // While unreachable, requests fail without getting to the handler.
  void SetReachable(bool reachable) { _reachable = reachable; }

 private:
  void Start(HttpRequest request, Completion done) override;
  HttpResponse Answer(const HttpRequest& request) const;

  HttpHandler _handler;
  std::vector<std::pair<HttpRequest, Completion>> _waiting;
  bool _reachable = true;
};

// Fails every request with a connection error.
class OfflineTransport : public InProcessTransport {
 public:
  OfflineTransport() : InProcessTransport(nullptr) { SetReachable(false); }
};

// Gives a request to the first route whose prefix begins its address, else to the fallback.
class RoutingTransport : public Transport {
 public:
  explicit RoutingTransport(std::unique_ptr<Transport> fallback) : _fallback(std::move(fallback)) {}

  void Route(std::string prefix, std::unique_ptr<Transport> transport);
  void Poll() override;
  // Whether any of its transports is.
  bool IsReachable() const override;
  // While cut off, requests fail as they would with no network.
  void SetReachable(bool reachable) { _reachable = reachable; }

 private:
  void Start(HttpRequest request, Completion done) override;
  Transport& TransportFor(const std::string& url);

  std::vector<std::pair<std::string, std::unique_ptr<Transport>>> _routes;
  std::unique_ptr<Transport> _fallback;
  OfflineTransport _offline;
  bool _reachable = true;
};

struct NetworkLimits {
  int connectSeconds = 15;
  int stallSeconds = 30;
  // The whole exchange, so that a server that trickles bytes cannot hold a request for good.
  int totalSeconds = 60;
  size_t replyBytes = size_t{64} << 20;
};

// The real network, through libcurl: http and https only, with certificates verified.
std::unique_ptr<Transport> MakeCurlTransport(NetworkLimits limits = {});

}  // namespace mm
