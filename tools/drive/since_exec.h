#pragma once

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace mm {

// The clock's time since this process was started by exec, in milliseconds. A script that sets
// `EXEC_AT` to the moment of the exec (the seconds since 1970, as bash's $EPOCHREALTIME gives them)
// has it to the microsecond; otherwise /proc tells it to the kernel's tick (10 ms on most
// machines). Null where neither does.
inline std::optional<double> MillisecondsSinceExec() {
  if (const char* execAt = std::getenv("EXEC_AT")) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return (now.tv_sec - std::stod(execAt)) * 1e3 + now.tv_nsec / 1e6;
  }
  constexpr int kStartTimeField = 22;
  std::ifstream file("/proc/self/stat");
  const std::string stat(std::istreambuf_iterator<char>(file), {});
  // The command's name, in parentheses, may hold spaces: the fields are counted after it.
  size_t at = stat.rfind(')');
  if (at == std::string::npos) return std::nullopt;
  for (int field = 2; field < kStartTimeField && at != std::string::npos; ++field)
    at = stat.find(' ', at + 1);
  if (at == std::string::npos) return std::nullopt;
  const double startTicks = std::stod(stat.substr(at + 1));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double nowMs = now.tv_sec * 1e3 + now.tv_nsec / 1e6;
  return nowMs - startTicks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace mm
