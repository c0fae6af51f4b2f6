#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http.h"
#include "platform/job_thread.h"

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

// Answers each request on a thread, as a server elsewhere would, in the order sent: `prepare` runs
// at Send, on the sender's thread, and the answer that it returns runs on the thread, followed by
// the request's digester. Each answer is handed back in the first Poll after its request, which
// waits for it while the thread is behind, so that a run takes the same answers in the same frames
// at any load. An exception becomes a 500.
class ThreadedTransport : public Transport {
 public:
  using Answer = std::function<HttpResponse()>;
  using Preparer = std::function<Answer(HttpRequest)>;

  // Transports given one thread share it, so their requests are answered in the order sent. What
  // `prepare` owns outlives the answers under way, which the thread finishes as it ends.
  ThreadedTransport(Preparer prepare, std::shared_ptr<JobThread> thread)
      : _prepare(std::move(prepare)), _thread(std::move(thread)) {}

  void Poll() override;
  bool IsReachable() const override { return true; }

 private:
  void Start(HttpRequest request, Completion done) override;
  bool DigestsEachReply() const override { return true; }

  Preparer _prepare;
  // Let go of before `_prepare`.
  std::shared_ptr<JobThread> _thread;
  std::vector<std::pair<std::future<HttpResponse>, Completion>> _underWay;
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
  // Each route's own `Send` reads its replies.
  bool DigestsEachReply() const override { return true; }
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
