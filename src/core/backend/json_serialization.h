#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace mm {

class Object;

// A JSON text with the document that it holds, so that a text that is both checked and read is
// parsed once.
struct ParsedJson {
  std::string text;
  std::optional<Json> json;  // Nothing when the text is not JSON; `error` then says why.
  std::string error;

  static ParsedJson Of(std::string text);
};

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

  // The same for a text that is parsed already.
  template <typename T>
  static std::optional<T> Deserialize(const Object& context, const ParsedJson& parsed) {
    std::string error = parsed.error;
    std::optional<T> value;
    if (parsed.json) value = ReadDocument<T>(*parsed.json, &error);
    if (!value && parsed.text != "null") LogParseError(context, parsed.text, error);
    return value;
  }

  template <typename T>
  static std::string Serialize(const T& value) {
    return ToJson(value);
  }

  // As a failed read above logs it, for a text read elsewhere.
  static void LogParseError(const Object& context, std::string_view text, std::string_view error);
};

}  // namespace mm
