#pragma once

#include <cstdint>

namespace mm {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kMinutesPerHour = 60;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
// Wide, because it multiplies counts of days since 1970.
inline constexpr int64_t kSecondsPerDay = kHoursPerDay * kSecondsPerHour;

}  // namespace mm
