#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace mm {

void Logger::Write(LogLevel level, std::string_view message) const {
  if (_sink) _sink(level, message);
}

Logger::Sink Logger::SetSink(Sink sink) { return std::exchange(_sink, std::move(sink)); }

void Logger::WriteToStderr(LogLevel level, std::string_view message) {
  constexpr const char* kLabels[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] %.*s\n", kLabels[static_cast<int>(level)],
               static_cast<int>(message.size()), message.data());
}

}  // namespace mm
