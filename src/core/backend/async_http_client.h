#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/backend/addresses.h"
#include "core/backend/json_serialization.h"
#include "core/backend/request_header.h"
#include "core/backend/response_data.h"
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
  // The same, with what `digester` made of the bytes on the transport's thread in the reply's
  // `digest`: nothing when the exchange failed, which is logged as above.
  Task<std::optional<HttpResponse>> GetBinary(std::string url, HttpDigester digester);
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

  // A reply read as far as its record on the transport's thread. Reading a large answer's document
  // into its record and letting go of it, with the copies of the document that each task's result
  // makes for the task that awaits it, were most of a millisecond of the frame that took the
  // answer; so the record is read beside the reply, and what comes back is shared.
  template <typename T>
  struct ReadRecord : ReadReply {
    std::optional<T> record;
    std::string error;  // Why the answer did not read as a T.
  };

  template <typename T>
  Task<std::optional<T>> Send(HttpRequest request, bool synthesize) {
    request.digester = [synthesize](const HttpResponse& reply) -> std::any {
      if (!reply.Ok()) return {};
      return std::shared_ptr<ReadReply>(ReadRecordOf<T>(reply.body, synthesize));
    };
    const std::shared_ptr<ReadReply> reply = co_await SendRequest(std::move(request));
    if (!reply) co_return std::nullopt;
    auto& read = static_cast<ReadRecord<T>&>(*reply);
    if (!read.record) LogUnreadable(read.answer->text, read.error);
    // Nothing else reads the shared reply once it is here.
    co_return std::move(read.record);
  }

  template <typename T>
  static std::shared_ptr<ReadRecord<T>> ReadRecordOf(std::string_view body, bool synthesize) {
    auto read = std::make_shared<ReadRecord<T>>();
    static_cast<ReadReply&>(*read) = ReadReply::Of(body, synthesize);
    if (!read->answer) return read;
    read->error = read->answer->error;
    if (read->answer->json) read->record = ReadDocument<T>(*read->answer->json, &read->error);
    // The text stays for the log line of an answer that did not read.
    read->answer->json.reset();
    return read;
  }

  // The reply read as its digester read it, or nothing when the exchange or its envelope failed,
  // which is logged.
  Task<std::shared_ptr<ReadReply>> SendRequest(HttpRequest request);
  void LogUnreadable(std::string_view text, std::string_view error) const;
};

}  // namespace mm
