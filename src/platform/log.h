#pragma once

#include <functional>
#include <string_view>

namespace mm {

enum class LogLevel { Info, Warning, Error };

class Logger {
 public:
  using Sink = std::function<void(LogLevel level, std::string_view message)>;

  void Info(std::string_view message) const { Write(LogLevel::Info, message); }
  void Warning(std::string_view message) const { Write(LogLevel::Warning, message); }
  void Error(std::string_view message) const { Write(LogLevel::Error, message); }
  void Write(LogLevel level, std::string_view message) const;

  // Returns the sink it replaces, so that a new one can pass messages on. Null discards them.
  Sink SetSink(Sink sink);
  // The default sink.
  static void WriteToStderr(LogLevel level, std::string_view message);

 private:
  Sink _sink = WriteToStderr;
};

}  // namespace mm
