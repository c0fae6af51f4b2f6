#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/backend/addresses.h"
#include "core/backend/json_serialization.h"
#include "core/backend/request_header.h"
#include "engine/core/object.h"
#include "platform/http.h"

namespace mm {

// The app's HTTP client. Nothing here throws: a failure is logged and yields nothing.
//
//   auto row = co_await Get<AsyncHttpClient>().Get<Row>(ApiUrl("/row"), {UserToken::Get(*this)});
//
// `synthesize` is false for the backend, whose answer comes in an envelope, and true for a plain
// JSON file of the content server.
class AsyncHttpClient : public Object {
 public:
  template <typename T>
  Task<std::optional<T>> Get(std::string url, RequestHeaders headers = {},
                             bool synthesize = false) {
    return Send<T>(JsonRequest("GET", std::move(url), "", headers), synthesize);
  }

  template <typename T>
  Task<std::optional<T>> Post(std::string url, std::string json, RequestHeaders headers = {},
                              bool synthesize = false) {
    return Send<T>(JsonRequest("POST", std::move(url), std::move(json), headers), synthesize);
  }

  // Posts URL-encoded form fields.
  template <typename T>
  Task<std::optional<T>> PostForm(std::string url, HttpFields form, RequestHeaders headers = {},
                                  bool synthesize = false) {
    return Send<T>(MakeRequest("POST", std::move(url), EncodeForm(form), kFormContentType, headers),
                   synthesize);
  }

  template <typename T>
  Task<std::optional<T>> Put(std::string url, std::string json, RequestHeaders headers = {},
                             bool synthesize = false) {
    return Send<T>(JsonRequest("PUT", std::move(url), std::move(json), headers), synthesize);
  }

  // A picture, or another file of the content server.
  Task<std::optional<std::string>> GetBinary(std::string url);
  // The bare exchange, for callers that judge the response themselves. It logs nothing. A reply
  // is limited to the size of a JSON reply unless the request says otherwise.
  Task<HttpResponse> Fetch(HttpRequest request);
  // Logs the line of a failed exchange as an error, but as news when offline play refused it:
  // that refusal is the mode working, and the start has said once that the game is offline.
  void LogFailure(const HttpResponse& response, std::string_view line) const;

  static HttpRequest MakeRequest(std::string method, std::string url, std::string body,
                                 std::string contentType, const RequestHeaders& headers);

 private:
  static HttpRequest JsonRequest(std::string method, std::string url, std::string json,
                                 const RequestHeaders& headers);

  template <typename T>
  Task<std::optional<T>> Send(HttpRequest request, bool synthesize) {
    const std::optional<ParsedJson> answer = co_await SendRequest(std::move(request), synthesize);
    if (!answer) co_return std::nullopt;
    co_return JsonSerializationOption::Deserialize<T>(*this, *answer);
  }

  // The answer, parsed once.
  Task<std::optional<ParsedJson>> SendRequest(HttpRequest request, bool synthesize);
};

}  // namespace mm
