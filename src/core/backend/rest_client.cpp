/*
 * Posts a multipart form and reduces the reply to one string for the callback: the payload, or one
 * of two marker values. Only the payload of a successful envelope with a status below 300 gets
 * through.
 */
#include "core/backend/rest_client.h"

#include <fmt/core.h>

#include "core/backend/async_http_client.h"
#include "core/backend/response_data.h"
#include "core/logging/wexa_logger.h"

namespace mm {
namespace {

constexpr int kFirstErrorStatus = 300;

std::string ResultOf(const Object& context, const std::string& url, const HttpResponse& response) {
  // This comes before the status check, so an empty reply with status 500 gives kNoAnswer, not
  // kErrorStatus.
  if (response.body.empty()) return RestClient::kNoAnswer;

  const auto envelope = FromJson<ResponseData>(response.body);
  if (!envelope) {
    // Reported before the status is looked at, so an error page that is not an envelope is
    // reported too, and then yields kErrorStatus.
    AppLog::ToFirebase(
        context, fmt::format("Unable to deserialize response data from: {}, received: {}", url,
                             WexaLogger::Excerpt(context, response.body)));
  }
  if (response.status >= kFirstErrorStatus) {
    WexaLogger::Log(context, fmt::format("Status code: {}", response.status));
    return RestClient::kErrorStatus;
  }
  return envelope && envelope->IsSuccessful() ? envelope->Answer().text : RestClient::kNoAnswer;
}

}  // namespace

// The base has no slash at its end, so a path added to it must begin with one.
void RestClient::OnCreate() { base_url = ApiUrl(""); }

Task<> RestClient::PostForm(std::string url, std::vector<MultipartSection> form,
                            Callback<std::string> callback, RequestHeaders headers) {
  // The content type names the boundary that separates the parts of this body, so both must come
  // from the same encoding.
  MultipartBody multipart = EncodeMultipart(form);
  const HttpResponse response = co_await Get<AsyncHttpClient>().Fetch(AsyncHttpClient::MakeRequest(
      "POST", url, std::move(multipart.body), multipart.contentType, headers));
  callback(ResultOf(*this, url, response));
}

}  // namespace mm
