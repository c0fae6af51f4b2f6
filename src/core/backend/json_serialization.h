#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace mm {

class Object;

// JSON for requests and stored state: like FromJson and ToJson, but a failed read is logged.
struct JsonSerializationOption {
  static constexpr const char* ContentType = "application/json";

  template <typename T>
  static std::optional<T> Deserialize(const Object& context, std::string_view text) {
    std::string error;
    std::optional<T> value = FromJson<T>(text, &error);
    if (!value && text != "null") LogParseError(context, text, error);
    return value;
  }

  template <typename T>
  static std::string Serialize(const T& value) {
    return ToJson(value);
  }

 private:
  static void LogParseError(const Object& context, std::string_view text, std::string_view error);
};

}  // namespace mm
