/*
 * Every exchange goes through Fetch, which checks the address, swaps in the configured host and
 * sets a size limit. GetBinary returns the raw reply, while SendRequest serves the typed calls,
 * whose digester has already read the body by the time the reply arrives. Failures are logged on
 * the way and come back as an empty result.
 */
#include "core/backend/async_http_client.h"

#include <fmt/core.h>

#include <any>

#include "core/backend/reply_limits.h"
#include "core/backend/response_data.h"
#include "core/logging/wexa_logger.h"
#include "platform/platform.h"
#include "platform/strings.h"

namespace mm {
namespace {

bool IsWebAddress(const std::string& url) {
  const std::string lower = ToLower(url);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

// "Get" for "GET".
std::string OperationName(const std::string& method) {
  // The method must not be empty, since front() needs a first character.
  return method.front() + ToLower(method.substr(1));
}

}  // namespace

HttpRequest AsyncHttpClient::MakeRequest(std::string method, std::string url, std::string body,
                                         std::string contentType, const RequestHeaders& headers) {
  HttpRequest request{.method = std::move(method), .url = std::move(url), .body = std::move(body)};
  request.SetHeader("Content-Type", std::move(contentType));
  for (const auto& header : headers) {
    // An empty entry, such as a missing user token, adds no header. The caller's headers are set
    // after Content-Type.
    if (header) request.SetHeader(header->Key, header->Value);
  }
  return request;
}

HttpRequest AsyncHttpClient::JsonRequest(std::string method, std::string url, std::string json,
                                         const RequestHeaders& headers) {
  return MakeRequest(std::move(method), std::move(url), std::move(json),
                     JsonSerializationOption::ContentType, headers);
}

Task<HttpResponse> AsyncHttpClient::Fetch(HttpRequest request) {
  // Servers supply many of the addresses, and must not be able to make the app read local files.
  if (!IsWebAddress(request.url)) co_return HttpResponse::ConnectionError("not an http(s) address");

  request.url = ResolveUrl(System().options, request.url);
  // An unset limit becomes 4 MiB; GetBinary asks for 8 MiB before it gets here.
  if (!request.maxReplyBytes) request.maxReplyBytes = kJsonReplyBytes;
  const Pending<HttpResponse> pending;
  // The transport answers through a callback. The lambda keeps its own copy of pending, and
  // resolving that resumes the co_await below.
  Http().Send(std::move(request),
              [pending](HttpResponse response) { pending.Resolve(std::move(response)); });
  co_return co_await pending;
}

void AsyncHttpClient::LogFailure(const HttpResponse& response, std::string_view line) const {
  // Both conditions are needed: offline, a reply with a failing status is still logged as an
  // error.
  if (System().options.offline && response.IsConnectionError()) {
    WexaLogger::Log(*this, line);
  } else {
    WexaLogger::LogError(*this, line);
  }
}

Task<std::optional<std::string>> AsyncHttpClient::GetBinary(std::string url) {
  // The empty digester selects the other overload, which has logged any failure by the time it
  // returns.
  std::optional<HttpResponse> response = co_await GetBinary(std::move(url), {});
  if (!response) co_return std::nullopt;
  co_return std::move(response->body);
}

Task<std::optional<HttpResponse>> AsyncHttpClient::GetBinary(std::string url,
                                                             HttpDigester digester) {
  HttpResponse response = co_await Fetch(
      {.url = url, .maxReplyBytes = kPictureReplyBytes, .digester = std::move(digester)});
  if (response.Ok()) co_return std::move(response);
  LogFailure(response, fmt::format("Failed: {} at url: {}", response.ErrorText(), url));
  co_return std::nullopt;
}

Task<std::shared_ptr<ReadReply>> AsyncHttpClient::SendRequest(HttpRequest request) {
  // The request goes to the transport whole: a copy of it copied its body, such as the stored
  // preferences that a session's first event carries.
  const std::string url = request.url;
  // Copied, like the address, because the request is moved away on the next line and the log lines
  // below need both.
  const std::string method = request.method;
  HttpResponse response = co_await Fetch(std::move(request));
  if (!response.Ok()) {
    WexaLogger::Log(*this, "Failed: " + response.ErrorText());
    WexaLogger::Log(*this, "Response: " + WexaLogger::Excerpt(*this, response.body));
    LogFailure(response, "Failed request url: " + url);
    co_return nullptr;
  }
  // The cast relies on the digester that Send installs, which leaves the digest empty only for a
  // failed exchange, already handled above. A request with any other digester would make any_cast
  // throw.
  auto reply = std::any_cast<std::shared_ptr<ReadReply>>(std::move(response.digest));
  if (reply->envelopeError) {
    // A body of "null" is valid JSON, so it gets no parse error, only the line about the missing
    // envelope.
    if (response.body != "null") {
      JsonSerializationOption::LogParseError(*this, response.body, *reply->envelopeError);
    }
    WexaLogger::LogError(*this, OperationName(method) + " failed: no reply envelope");
    co_return nullptr;
  }
  // The envelope was read but says that the call was not performed; this returns nothing without a
  // log line. A plain JSON file always has an answer here, even if its text did not parse, and
  // Send deals with that.
  if (!reply->answer) co_return nullptr;
  co_return reply;
}

// As a failed read of a stored text is logged.
void AsyncHttpClient::LogUnreadable(std::string_view text, std::string_view error) const {
  if (text != "null") JsonSerializationOption::LogParseError(*this, text, error);
}

}  // namespace mm
