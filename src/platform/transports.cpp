#include "platform/transports.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace mm {
namespace {

HttpResponse AnswerOrFail(const std::function<HttpResponse()>& answer) {
  try {
    return answer();
  } catch (const std::exception& error) {
    return {.status = 500, .body = error.what()};
  }
}

}  // namespace

void InProcessTransport::Start(HttpRequest request, Completion done) {
  _waiting.emplace_back(std::move(request), std::move(done));
}

void InProcessTransport::Poll() {
  // What a completion sends waits for the next poll.
  for (auto& [request, done] : std::exchange(_waiting, {})) {
    done(Answer(request));
  }
}

HttpResponse InProcessTransport::Answer(const HttpRequest& request) const {
  if (!_reachable) return HttpResponse::ConnectionError("No network connection");
  return AnswerOrFail([&] { return _handler(request); });
}

void ThreadedTransport::Start(HttpRequest request, Completion done) {
  const size_t limit = request.maxReplyBytes.value_or(SIZE_MAX);
  HttpDigester digester = std::move(request.digester);
  auto answer = std::make_shared<std::packaged_task<HttpResponse()>>(
      [answer = _prepare(std::move(request)), limit, digester = std::move(digester)]() mutable {
        HttpResponse response = AnswerOrFail(answer);
        if (digester && response.body.size() <= limit) response.digest = digester(response);
        // The future that hands the response back owns this task too, and is let go of on the
        // main thread: what the request and its digester hold goes here, before it is handed.
        answer = nullptr;
        digester = nullptr;
        return response;
      });
  _underWay.emplace_back(answer->get_future(), std::move(done));
  _thread->Give([answer] { (*answer)(); });
}

void ThreadedTransport::Poll() {
  // What a completion sends waits for the next poll.
  for (auto& [answer, done] : std::exchange(_underWay, {})) {
    done(answer.get());
  }
}

void RoutingTransport::Route(std::string prefix, std::unique_ptr<Transport> transport) {
  _routes.emplace_back(std::move(prefix), std::move(transport));
}

void RoutingTransport::Poll() {
  for (const auto& [prefix, transport] : _routes) {
    transport->Poll();
  }
  _fallback->Poll();
  _offline.Poll();
}

bool RoutingTransport::IsReachable() const {
  const auto isReachable = [](const auto& route) { return route.second->IsReachable(); };
  return _reachable && (std::ranges::any_of(_routes, isReachable) || _fallback->IsReachable());
}

void RoutingTransport::Start(HttpRequest request, Completion done) {
  Transport& transport = TransportFor(request.url);
  transport.Send(std::move(request), std::move(done));
}

Transport& RoutingTransport::TransportFor(const std::string& url) {
  if (!_reachable) return _offline;
  for (const auto& [prefix, transport] : _routes) {
    if (url.starts_with(prefix)) return *transport;
  }
  return *_fallback;
}

}  // namespace mm
