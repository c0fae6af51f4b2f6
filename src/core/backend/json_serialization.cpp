/*
 * Parses a text once and keeps the text, document and error together, and gives failed reads a
 * common pair of log lines.
 */
#include "core/backend/json_serialization.h"

#include "core/logging/secret_masking.h"
#include "core/logging/wexa_logger.h"

namespace mm {

ParsedJson ParsedJson::Of(std::string text) {
  ParsedJson parsed{.text = std::move(text)};
  // Parses the member, because the parameter has been moved from. A failure is not logged here:
  // json stays empty and error holds the reason.
  parsed.json = Json::Parse(parsed.text, &parsed.error);
  return parsed;
}

void JsonSerializationOption::LogParseError(const Object& context, std::string_view text,
                                            std::string_view error) {
  WexaLogger::LogError(context, "Could not parse response  " + WexaLogger::Excerpt(context, text));
  // The text is logged as an excerpt and the parser's message without the input it quotes.
  WexaLogger::LogError(context, "Error message from response: " + WithoutQuotedInput(error));
}

}  // namespace mm
