/*
 * Carries HTTP requests over libcurl's multi interface without blocking the caller. Start either
 * queues a refusal or wraps the request in a Transfer, which configures an easy handle and adds it
 * to the shared multi handle. Nothing moves until Poll is called: it answers the refusals, lets
 * libcurl work, and hands finished transfers their result, so completions run inside Poll. A
 * Transfer owns its handle, headers, request and reply until it is finished or the transport is
 * destroyed.
 */
#include <ifaddrs.h>
#include <net/if.h>
#include <algorithm>
#include <map>
#include <utility>
#include "platform/curl_library.h"
#include "platform/transports.h"

namespace mm {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 5;

// A line break inside a name or value would end the header early and turn the rest into another
// line of the request.
bool HasLineBreak(const std::pair<std::string, std::string>& header) {
  return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

bool HasNetworkInterface() {
  ifaddrs* interfaces = nullptr;
  // If the interfaces cannot be listed, the network is assumed to be there. Otherwise one running
  // interface other than loopback is enough.
  if (getifaddrs(&interfaces) != 0) return true;
  bool found = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    found |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

// One request under way.
class Transfer {
 public:
  Transfer(const CurlLibrary& curl, CURLM* multi, HttpRequest request, Transport::Completion done,
           NetworkLimits limits)
      : _curl(curl),
        _multi(multi),
        _request(std::move(request)),
        _done(std::move(done)),
        _limits(limits) {
    SetSafetyOptions();
    SetRequest();
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    _curl.multiAddHandle(_multi, _easy);
  }

  // libcurl holds a pointer to this object for Receive, and to the request's body, so a Transfer
  // must stay where it was made.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    // The order matters: the handle leaves the multi handle before it is cleaned up, and the
    // header list is freed once no handle uses it.
    _curl.multiRemoveHandle(_multi, _easy);
    _curl.easyCleanup(_easy);
    _curl.slistFreeAll(_headers);
  }

  CURL* Handle() const { return _easy; }

  void Finish(CURLcode result) {
    // Checked before the result, because a reply stopped by Receive reaches here as a plain write
    // error, which would hide the real reason.
    if (_isTooLong) return _done(HttpResponse::TooLong(ReplyLimit()));
    if (result != CURLE_OK) return _done(HttpResponse::ConnectionError(_curl.easyStrerror(result)));
    long status = 0;
    const char* type = nullptr;
    _curl.easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _curl.easyGetinfo(_easy, CURLINFO_CONTENT_TYPE, &type);
    // The content type belongs to the easy handle and is null when the server sent none, so it is
    // copied into the response while the handle lives.
    _done({.status = static_cast<int>(status),
           .body = std::move(_reply),
           .contentType = type ? type : ""});
  }

 private:
  template <typename T>
  void Set(CURLoption option, T value) {
    _curl.easySetopt(_easy, option, value);
  }

  void SetSafetyOptions() {
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that began on https may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("https:") ? "https" : kProtocols);
    // A redirect would carry our headers, and so the session token, to another host.
    Set(CURLOPT_FOLLOWLOCATION, std::ranges::all_of(_request.headers, IsContentType) ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_CONNECTTIMEOUT, long{_limits.connectSeconds});
    // Gives up when the transfer stays below 1 byte per second for stallSeconds, even if
    // totalSeconds has not run out.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, long{_limits.stallSeconds});
    Set(CURLOPT_TIMEOUT, long{_limits.totalSeconds});
    Set(CURLOPT_NOSIGNAL, 1L);
  }

  void SetRequest() {
    Set(CURLOPT_URL, _request.url.c_str());
    for (const auto& [name, value] : _request.headers) {
      _headers = _curl.slistAppend(_headers, (name + ": " + value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, _headers);
    if (_request.method == "GET") return;
    // The explicit size lets the body contain zero bytes. libcurl does not copy the body, so it is
    // read from _request until the transfer ends.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    Set(CURLOPT_POSTFIELDS, _request.body.data());
    // Setting a body implies POST; this puts the request's own method, such as PUT, in its place.
    Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
  }

  // A request may lower the limit but not raise it: with a general limit of 1000, asking for 200
  // gives 200 and asking for 5000 gives 1000.
  size_t ReplyLimit() const {
    return std::min(_limits.replyBytes, _request.maxReplyBytes.value_or(_limits.replyBytes));
  }

  // The match is exact, so a name in another spelling counts as a header that turns redirects off.
  // A request without headers follows them.
  static bool IsContentType(const std::pair<std::string, std::string>& header) {
    return header.first == "Content-Type";
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self._reply.size() + count > self.ReplyLimit()) {
      self._isTooLong = true;
      // Returning fewer bytes than were offered makes libcurl abort the transfer.
      return 0;
    }
    self._reply.append(bytes, count);
    return count;
  }

  const CurlLibrary& _curl;
  CURLM* _multi;
  // Members are initialised in the order of declaration, so _curl has to stand above this line.
  CURL* _easy = _curl.easyInit();
  curl_slist* _headers = nullptr;
  HttpRequest _request;
  Transport::Completion _done;
  NetworkLimits _limits;
  std::string _reply;
  bool _isTooLong = false;
};

class CurlTransport final : public Transport {
 public:
  explicit CurlTransport(NetworkLimits limits) : _limits(limits) {}

  ~CurlTransport() override {
    // Transfers detach from the multi handle in their destructors, so they go first. Their
    // completions are not called.
    _transfers.clear();
    if (_multi) _library->multiCleanup(_multi);
  }

  void Poll() override {
    // The list is swapped out before the calls, so a completion that starts another refused
    // request adds to a fresh list, answered on the next poll.
    for (const auto& [reason, done] : std::exchange(_refused, {})) {
      done(HttpResponse::ConnectionError(reason));
    }
    if (_transfers.empty()) return;
    int count = 0;
    _library->multiPerform(_multi, &count);
    while (const CURLMsg* message = _library->multiInfoRead(_multi, &count)) {
      if (message->msg != CURLMSG_DONE) continue;
      _lastWasAnswered = message->data.result == CURLE_OK;
      // Taken out of the map first, so that a completion may start new requests. The Transfer
      // lives until this statement ends, then frees its handle.
      _transfers.extract(message->easy_handle).mapped()->Finish(message->data.result);
    }
  }

  // A server on this machine answers even when it has no network.
  bool IsReachable() const override { return _lastWasAnswered || HasNetworkInterface(); }

 private:
  void Start(HttpRequest request, Completion done) override {
    if (std::ranges::any_of(request.headers, HasLineBreak)) {
      return Refuse("A header contains a line break", std::move(done));
    }
    if (std::string error; !Open(error)) return Refuse(error, std::move(done));
    auto transfer =
        std::make_unique<Transfer>(*_library, _multi, std::move(request), std::move(done), _limits);
    // Read before the move, which leaves `transfer` empty.
    CURL* handle = transfer->Handle();
    _transfers.emplace(handle, std::move(transfer));
  }

  bool Open(std::string& error) {
    if (_multi) return true;
    // After a failure the library stays null, so the next request tries to open it again.
    if (!_library) _library = CurlLibrary::Open(error);
    if (_library) _multi = _library->multiInit();
    if (_library && !_multi) error = "The network library cannot start";
    return _multi != nullptr;
  }

  // Answered on the next poll, as every other reply is.
  void Refuse(std::string reason, Completion done) {
    _refused.emplace_back(std::move(reason), std::move(done));
  }

  NetworkLimits _limits;
  std::unique_ptr<CurlLibrary> _library;
  CURLM* _multi = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> _transfers;
  std::vector<std::pair<std::string, Completion>> _refused;
  // Starts true, so the server counts as reachable until a transfer fails. A reply with an HTTP
  // error status still counts as an answer.
  bool _lastWasAnswered = true;
};

}  // namespace

std::unique_ptr<Transport> MakeCurlTransport(NetworkLimits limits) {
  return std::make_unique<CurlTransport>(limits);
}

}  // namespace mm
