#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace mm {

class Object;

// The app's logger. Session and access tokens are masked before a line is written.
struct WexaLogger {
  static void Log(const Object& context, std::string_view text);
  static void LogWarning(const Object& context, std::string_view text);
  static void LogError(const Object& context, std::string_view text);
  static void LogException(const Object& context, const std::exception& error);
  // The start of a reply or a stored text and its length, masked, since a whole one may fill
  // the log.
  static std::string Excerpt(const Object& context, std::string_view text);

  // Sends every later line there instead of to the console.
  static void SetLogger(const Object& context, Logger::Sink loggerService);
};

// Forwards a failure to crash reporting as a non-fatal report, masked like a log line.
struct AppLog {
  static void ToFirebase(const Object& context, std::string_view message);
  static void ToFirebase(const Object& context, const std::exception& error);
  static void ToFirebase(const Object& context, std::string_view message,
                         const std::exception& error);
};

}  // namespace mm
