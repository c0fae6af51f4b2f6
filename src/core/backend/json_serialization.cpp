#include "core/backend/json_serialization.h"

#include "core/logging/secret_masking.h"
#include "core/logging/wexa_logger.h"

namespace mm {

void JsonSerializationOption::LogParseError(const Object& context, std::string_view text,
                                            std::string_view error) {
  WexaLogger::LogError(context, "Could not parse response  " + WexaLogger::Excerpt(context, text));
  WexaLogger::LogError(context, "Error message from response: " + WithoutQuotedInput(error));
}

}  // namespace mm
