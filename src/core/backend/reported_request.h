#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/backend/json_serialization.h"
#include "core/backend/request_header.h"
#include "engine/core/object.h"
#include "platform/json.h"

namespace mm {

// A backend GET whose failures also go to crash reporting, and whose caller can tell a server that
// is away from one that answers nonsense.
class ReportedRequest : public Object {
 public:
  template <typename T>
  struct Outcome {
    std::optional<T> answer{};
    bool isUnreadable = false;
  };

  template <typename T>
  Task<Outcome<T>> Send(std::string url, RequestHeaders headers) {
    const Outcome<ParsedJson> payload = co_await FetchPayload(std::move(url), std::move(headers));
    if (!payload.answer) co_return Outcome<T>{.isUnreadable = payload.isUnreadable};
    co_return Read<T>(*payload.answer);
  }

 private:
  Task<Outcome<ParsedJson>> FetchPayload(std::string url, RequestHeaders headers);
  void ReportUnreadable(const std::string& error) const;
  void Report(const std::string& message) const;

  template <typename T>
  Outcome<T> Read(const ParsedJson& parsed) const {
    if (parsed.text == "null") return {};
    std::string error = parsed.error;
    std::optional<T> answer;
    if (parsed.json) answer = ReadDocument<T>(*parsed.json, &error);
    if (answer) return {.answer = std::move(answer)};
    ReportUnreadable(error);
    return {.isUnreadable = true};
  }
};

}  // namespace mm
