#include "core/backend/json_serialization.h"

#include "core/logging/wexa_logger.h"

namespace mm {

void JsonSerializationOption::LogParseError(const Object& context, std::string_view text,
                                            std::string_view error) {
  // The parser quotes the text at which it stopped, without the name that marks it as a secret.
  const std::string_view reason = error.substr(0, error.find("; last read"));
  WexaLogger::LogError(context, "Could not parse response  " + std::string(text));
  WexaLogger::LogError(context, "Error message from response: " + std::string(reason));
}

}  // namespace mm
