#include "core/logging/wexa_logger.h"

#include <fmt/core.h>

#include "core/data/outside_services.h"
#include "core/logging/secret_masking.h"
#include "engine/core/object.h"
#include "platform/preferences.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr int kExcerptCharacters = 300;

std::string Masked(const Object& context, std::string_view text) {
  return MaskSecrets(text, context.Prefs().GetString("token"));
}

}  // namespace

void WexaLogger::Log(const Object& context, std::string_view text) {
  context.Console().Info(Masked(context, text));
}

void WexaLogger::LogWarning(const Object& context, std::string_view text) {
  context.Console().Warning(Masked(context, text));
}

void WexaLogger::LogError(const Object& context, std::string_view text) {
  context.Console().Error(Masked(context, text));
}

void WexaLogger::LogException(const Object& context, const std::exception& error) {
  LogError(context, error.what());
}

std::string WexaLogger::Excerpt(const Object& context, std::string_view text) {
  const std::string masked = Masked(context, text);
  if (Utf8Length(masked) <= kExcerptCharacters) return masked;
  return fmt::format("{}... ({} bytes)", Utf8Prefix(masked, kExcerptCharacters), text.size());
}

void WexaLogger::SetLogger(const Object& context, Logger::Sink loggerService) {
  context.Console().SetSink(std::move(loggerService));
}

void AppLog::ToFirebase(const Object& context, std::string_view message) {
  context.Get<OutsideServices>().LogException(Masked(context, message));
}

void AppLog::ToFirebase(const Object& context, const std::exception& error) {
  ToFirebase(context, error.what());
}

void AppLog::ToFirebase(const Object& context, std::string_view message,
                        const std::exception& error) {
  ToFirebase(context, "$" + std::string(message) + " - " + error.what());
}

}  // namespace mm
