#include "home/timers/time_to_string_convertor.h"

#include <fmt/format.h>

#include "platform/time_units.h"

namespace mm::TimeToStringConvertor {
namespace {

std::string TwoFields(int first, char firstUnit, int second, char secondUnit, bool hasSuffix) {
  if (hasSuffix) return fmt::format("{}{} {}{}", first, firstUnit, second, secondUnit);
  return fmt::format("{:02}:{:02}", first, second);
}

std::string AdjustWithNoHours(int minutes, int seconds, bool hasSuffix) {
  return TwoFields(minutes, 'm', seconds, 's', hasSuffix);
}

// The first minute past the hour reads as 59 minutes, so that an hour's countdown is seen to move.
std::string AdjustWithNoDays(int hours, int minutes, int seconds, bool hasSuffix) {
  if (hours <= 0) return AdjustWithNoHours(minutes, seconds, hasSuffix);
  if (hours == 1 && minutes == 0) return AdjustWithNoHours(kMinutesPerHour - 1, seconds, hasSuffix);
  return TwoFields(hours, 'h', minutes, 'm', hasSuffix);
}

// Whole days read as they are, "5d 0h": one day less and 24 hours, "4d 24h", reads as a wrong sum.
std::string AdjustWithDays(int days, int hours, bool hasSuffix) {
  return TwoFields(days, 'd', hours % kHoursPerDay, 'h', hasSuffix);
}

}  // namespace

std::string GetTimeInString(int time, bool hasSuffix) {
  const int minutes = time / kSecondsPerMinute;
  const int hours = minutes / kMinutesPerHour;
  return AdjustTimerText(hours / kHoursPerDay, hours, minutes % kMinutesPerHour,
                         time % kSecondsPerMinute, hasSuffix);
}

std::string AdjustTimerText(int days, int hours, int minutes, int seconds, bool hasSuffix) {
  if (days < 1) return AdjustWithNoDays(hours, minutes, seconds, hasSuffix);
  return AdjustWithDays(days, hours, hasSuffix);
}

}  // namespace mm::TimeToStringConvertor
