#pragma once

#include <exception>
#include <string_view>

#include "platform/log.h"

namespace mm {

// The app's logger. Session and access tokens are masked before a line is written.
struct WexaLogger {
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void LogException(const std::exception& error);

  // Sends every later line there instead of to the console.
  static void SetLogger(Logger::Sink loggerService);
};

// Forwards a failure to crash reporting as a non-fatal report, masked like a log line.
struct AppLog {
  static void ToFirebase(std::string_view message);
  static void ToFirebase(const std::exception& error);
  static void ToFirebase(std::string_view message, const std::exception& error);
};

}  // namespace mm
