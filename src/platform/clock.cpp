/*
 * Gives local time and UTC from one source: the system clock to the millisecond, or a given start
 * plus the seconds advanced so far.
 */
#include "platform/clock.h"

#include <chrono>

namespace mm {

DateTime WallClock::Now() const {
  if (_start) return _start->ToLocal().AddSeconds(_elapsed);
  return UtcNow().ToLocal();
}

DateTime WallClock::UtcNow() const {
  if (_start) return _start->ToUtc().AddSeconds(_elapsed);
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UtcFromUnixMilliseconds(
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

}  // namespace mm
