#pragma once

#include <string>

// The short text of a duration: its two largest units, as "5m 3s" with a suffix or "05:03" without.
namespace mm::TimeToStringConvertor {

std::string GetTimeInString(int time, bool hasSuffix);
// `hours` counts all hours, not only those past the last whole day.
std::string AdjustTimerText(int days, int hours, int minutes, int seconds, bool hasSuffix);

}  // namespace mm::TimeToStringConvertor
