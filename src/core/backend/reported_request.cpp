/*
 * Fetches a backend answer in two reads, first the envelope and then its payload, and sends
 * failures to crash reporting as well as the log. isUnreadable is set only when a text did not
 * read as its type, so a caller can tell that from a network failure.
 */
#include "core/backend/reported_request.h"

#include "core/backend/async_http_client.h"
#include "core/backend/response_data.h"
#include "core/logging/secret_masking.h"
#include "core/logging/wexa_logger.h"

namespace mm {

Task<ReportedRequest::Outcome<ParsedJson>> ReportedRequest::FetchPayload(std::string url,
                                                                         RequestHeaders headers) {
  HttpResponse response = co_await Get<AsyncHttpClient>().Fetch(AsyncHttpClient::MakeRequest(
      "GET", std::move(url), "", JsonSerializationOption::ContentType, headers));
  if (!response.Ok()) {
    Report("Network error occurred: " + response.ErrorText());
    co_return {};
  }
  // Read has already reported an unreadable envelope. A body of "null" yields neither an envelope
  // nor the flag.
  const auto [envelope, isUnreadable] =
      Read<ResponseData>(ParsedJson::Of(std::move(response.body)));
  if (envelope && envelope->IsSuccessful()) co_return {.answer = envelope->Answer()};
  // A readable envelope that reports failure ends here with no answer and isUnreadable false, and
  // nothing is reported.
  co_return {.isUnreadable = isUnreadable};
}

void ReportedRequest::ReportUnreadable(const std::string& error) const {
  Report("JSON serialization error: " + WithoutQuotedInput(error));
}

void ReportedRequest::Report(const std::string& message) const {
  AppLog::ToFirebase(*this, message);
  WexaLogger::LogError(*this, message);
}

}  // namespace mm
