#pragma once

#include <any>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mm {

// Name and value pairs in order: headers, form fields, query parameters.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse;

// Reads a reply into what its caller will take from it: pure data, as it may run on the
// transport's own thread. Its result comes back as the response's `digest`.
using HttpDigester = std::function<std::any(const HttpResponse&)>;

struct HttpRequest {
  std::string method = "GET";
  std::string url{};
  HttpFields headers{};
  std::string body{};
  // A longer reply fails as a connection error. Nothing leaves it to the transport's own limit.
  std::optional<size_t> maxReplyBytes{};
  // Run on every reply within the limit: on the transport's thread where it has one, beside the
  // wait for the answer, else on the sender's as the answer is handed back.
  HttpDigester digester{};

  // Header names are matched without regard to case. Setting replaces an earlier value.
  std::optional<std::string> Header(std::string_view name) const;
  void SetHeader(std::string_view name, std::string value);
  // Of "http://host/a/b?x=1": "/a/b" (still encoded) and {{"x", "1"}}.
  std::string Path() const;
  HttpFields Query() const;
};

struct HttpResponse {
  // 0 when no answer arrived; `error` then says why.
  int status = 0;
  std::string body{};
  std::string contentType{};
  std::string error{};
  // What the request's digester made of the reply; nothing without one.
  std::any digest{};

  static HttpResponse ConnectionError(std::string error) { return {.error = std::move(error)}; }
  // The connection error of a reply longer than the request allows.
  static HttpResponse TooLong(size_t limit);

  bool Ok() const { return status >= 200 && status < 300; }
  bool IsConnectionError() const { return status == 0; }
  // The connection error, or "HTTP 404"; empty on success.
  std::string ErrorText() const;
};

std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

inline constexpr char kFormContentType[] = "application/x-www-form-urlencoded";
std::string EncodeForm(const HttpFields& fields);
HttpFields DecodeForm(std::string_view body);
std::optional<std::string> FindField(const HttpFields& fields, std::string_view name);

// A section of a multipart form: a file when it has a file name, else a field.
struct MultipartSection {
  std::string name{};
  std::string data{};
  std::string fileName{};
  std::string contentType{};
};

struct MultipartBody {
  std::string contentType;
  std::string body;
};

MultipartBody EncodeMultipart(const std::vector<MultipartSection>& sections);
std::optional<std::vector<MultipartSection>> DecodeMultipart(std::string_view contentType,
                                                             std::string_view body);

// One line of a transport's history. It has no headers, as they carry the session token, and no
// body, as hundreds of them would hold megabytes that nothing reads.
struct HttpExchange {
  std::string method;
  std::string url;
  // Nothing while the request is under way, 0 after a connection error.
  std::optional<int> status;
};

// The way out to the network. platform/transports.h has the kinds.
class Transport {
 public:
  using Completion = std::function<void(HttpResponse)>;

  virtual ~Transport() = default;

  // `done` runs once, inside a later Poll, unless the transport is destroyed first.
  void Send(HttpRequest request, Completion done);
  // Call once a frame.
  virtual void Poll() = 0;
  virtual bool IsReachable() const = 0;

  // The latest requests, oldest first.
  const std::deque<HttpExchange>& History() const { return _history; }

 protected:
  virtual void Start(HttpRequest request, Completion done) = 0;
  // Whether the request's digester reads every reply within its limit before `done`, so that
  // `Send` keeps no copy of it to read one that comes back without a digest.
  virtual bool DigestsEachReply() const { return false; }

 private:
  std::deque<HttpExchange> _history;
  size_t _forgotten = 0;
};

}  // namespace mm
