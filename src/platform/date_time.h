#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mm {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A reading of a calendar and clock, to the millisecond, between the years 1 and 9999 (arithmetic
// stops at those ends). It is local time unless it came from ToUtc. The default is the earliest
// one, 0001-01-01T00:00:00, which serves as "never".
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // The local time at that instant.
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime UtcFromUnixMilliseconds(int64_t milliseconds);
  // "2025-03-09", optionally followed by "T14:05[:30[.250]]" (or a space for the T) and by "Z" or
  // an offset. A text with a zone is converted to local time.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfYear() const;
  int DaysInMonth() const;
  Weekday DayOfWeek() const;
  // Midnight at the start of this day.
  [[nodiscard]] DateTime Date() const;

  [[nodiscard]] DateTime AddMilliseconds(double milliseconds) const;
  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  [[nodiscard]] DateTime AddMinutes(double minutes) const;
  [[nodiscard]] DateTime AddHours(double hours) const;
  [[nodiscard]] DateTime AddDays(double days) const;
  // Keeps the day of the month where the other month has it, else takes that month's last day.
  [[nodiscard]] DateTime AddMonths(int months) const;

  // Negative when `earlier` is in fact later. `a - b` is the same as `a.SecondsSince(b)`.
  double SecondsSince(DateTime earlier) const;
  double operator-(DateTime earlier) const { return SecondsSince(earlier); }

  int64_t UnixSeconds() const;
  int64_t UnixMilliseconds() const;
  bool IsUtc() const { return _isUtc; }
  [[nodiscard]] DateTime ToUtc() const;
  [[nodiscard]] DateTime ToLocal() const;

  // "2025-03-09T14:05:30", with ".250" when there are milliseconds and "Z" for a UTC reading.
  std::string ToIso() const;
  // The local reading with its offset from UTC: "2025-03-09T14:05:30+01:00".
  std::string ToIsoWithOffset() const;
  // A strftime pattern, in English: Format("%d/%m/%Y").
  std::string Format(const char* pattern) const;

  // Comparisons and differences take the readings as they stand: do not mix UTC with local.
  bool operator==(const DateTime& other) const { return _ms == other._ms; }
  std::strong_ordering operator<=>(const DateTime& other) const { return _ms <=> other._ms; }

 private:
  static constexpr int64_t kEarliestMs = -62'135'596'800'000;
  static constexpr int64_t kLatestMs = 253'402'300'799'999;

  static DateTime FromReading(int64_t ms, bool isUtc);

  // Since the calendar read 1970-01-01T00:00:00.
  int64_t _ms = kEarliestMs;
  bool _isUtc = false;
};

}  // namespace mm
