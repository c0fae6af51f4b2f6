#pragma once

#include <optional>
#include <string>
#include <utility>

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
    const Outcome<std::string> payload = co_await FetchPayload(std::move(url), std::move(headers));
    if (!payload.answer) co_return Outcome<T>{.isUnreadable = payload.isUnreadable};
    co_return Read<T>(*payload.answer);
  }

 private:
  Task<Outcome<std::string>> FetchPayload(std::string url, RequestHeaders headers);
  void ReportUnreadable(const std::string& error) const;
  void Report(const std::string& message) const;

  template <typename T>
  Outcome<T> Read(const std::string& json) const {
    if (json == "null") return {};
    std::string error;
    if (auto answer = FromJson<T>(json, &error)) return {.answer = std::move(answer)};
    ReportUnreadable(error);
    return {.isUnreadable = true};
  }
};

}  // namespace mm
