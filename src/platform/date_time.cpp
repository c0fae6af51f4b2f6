#include "platform/date_time.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace mm {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecondMs = 1000;
constexpr int64_t kMinuteMs = 60 * kSecondMs;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kDayMs = 24 * kHourMs;
constexpr int kTmFirstYear = 1900;
// Far past either end of the calendar, and far from overflowing.
constexpr int64_t kFarMs = 1'000'000'000'000'000;

int64_t FloorDiv(int64_t value, int64_t unit) { return value / unit - (value % unit < 0 ? 1 : 0); }

std::tm Calendar(int64_t ms) {
  const std::time_t seconds = FloorDiv(ms, kSecondMs);
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return fields;
}

// The zone's offset from UTC at an instant, in seconds.
int64_t OffsetAt(int64_t unixSeconds) {
  const std::time_t seconds = unixSeconds;
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return fields.tm_gmtoff;
}

// The instant, in Unix seconds, of a local reading, in seconds as if it were UTC. No reading is
// more than a day from its instant, so the zone's offsets a day either side are the only ones that
// can hold; where they differ, the one that gives the reading back is taken, and a reading that a
// change of offset skipped or repeated takes the offset from before the change. This is the
// instant that `mktime` gives wherever a reading has one instant; `mktime` reads the zone's file
// again at each call, which made it ten times as slow, and its answer for the readings that a
// change skips or repeats depends on the conversion made before it.
int64_t UnixSecondsOfReading(int64_t reading) {
  constexpr int64_t kDaySeconds = kDayMs / kSecondMs;
  const int64_t before = OffsetAt(reading - kDaySeconds), after = OffsetAt(reading + kDaySeconds);
  if (before == after) return reading - before;
  const bool isBefore = OffsetAt(reading - before) == before;
  const bool isAfter = OffsetAt(reading - after) == after;
  return isAfter && !isBefore ? reading - after : reading - before;
}

// Consumes a text from the left. A failed expectation is remembered, so callers check once.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  bool Take(char character) {
    if (!_rest.starts_with(character)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  void Expect(char character) { _failed |= !Take(character); }

  int Number(int digits, int min, int max) {
    int value = 0;
    for (int i = 0; i < digits; ++i) {
      value = value * 10 + Digit();
    }
    _failed |= value < min || value > max;
    return value;
  }

  int FractionMs() {
    int ms = Digit() * 100;
    for (int weight = 10; AtDigit(); weight /= 10) {
      ms += Digit() * weight;
    }
    return ms;
  }

  bool Succeeded() const { return !_failed && _rest.empty(); }

 private:
  bool AtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }

  int Digit() {
    if (!AtDigit()) {
      _failed = true;
      return 0;
    }
    const int digit = _rest[0] - '0';
    _rest.remove_prefix(1);
    return digit;
  }

  std::string_view _rest;
  bool _failed = false;
};

int64_t ScanTimeOfDay(Scanner& text) {
  int64_t ms = text.Number(2, 0, 23) * kHourMs;
  text.Expect(':');
  ms += text.Number(2, 0, 59) * kMinuteMs;
  if (text.Take(':')) ms += text.Number(2, 0, 59) * kSecondMs;
  if (text.Take('.')) ms += text.FractionMs();
  return ms;
}

std::optional<int64_t> ScanZoneOffset(Scanner& text) {
  if (text.Take('Z')) return 0;
  const bool behind = text.Take('-');
  if (!behind && !text.Take('+')) return std::nullopt;
  int64_t ms = text.Number(2, 0, 23) * kHourMs;
  text.Take(':');
  ms += text.Number(2, 0, 59) * kMinuteMs;
  return behind ? -ms : ms;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const chrono::year_month first = chrono::year(year) / 1 + chrono::months(month - 1);
  const int64_t days = chrono::sys_days(first / 1).time_since_epoch().count() + day - 1;
  *this =
      FromReading(days * kDayMs + hour * kHourMs + minute * kMinuteMs + second * kSecondMs, false);
}

DateTime DateTime::FromReading(int64_t ms, bool isUtc) {
  DateTime time;
  time._ms = std::clamp(ms, kEarliestMs, kLatestMs);
  time._isUtc = isUtc;
  return time;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return FromUnixMilliseconds(std::clamp(seconds, -kFarMs, kFarMs) * kSecondMs);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  return UtcFromUnixMilliseconds(milliseconds).ToLocal();
}

DateTime DateTime::UtcFromUnixMilliseconds(int64_t milliseconds) {
  return FromReading(milliseconds, true);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner(text);
  const int year = scanner.Number(4, 1, 9999);
  scanner.Expect('-');
  const int month = scanner.Number(2, 1, 12);
  scanner.Expect('-');
  const int day = scanner.Number(2, 1, 31);
  const int64_t timeOfDay = scanner.Take('T') || scanner.Take(' ') ? ScanTimeOfDay(scanner) : 0;
  const std::optional<int64_t> offset = ScanZoneOffset(scanner);

  const DateTime date(year, month, day);
  if (!scanner.Succeeded() || date.Day() != day) return std::nullopt;
  const int64_t reading = date._ms + timeOfDay;
  return offset ? FromUnixMilliseconds(reading - *offset) : FromReading(reading, false);
}

int DateTime::Year() const { return Calendar(_ms).tm_year + kTmFirstYear; }
int DateTime::Month() const { return Calendar(_ms).tm_mon + 1; }
int DateTime::Day() const { return Calendar(_ms).tm_mday; }
int DateTime::Hour() const { return Calendar(_ms).tm_hour; }
int DateTime::Minute() const { return Calendar(_ms).tm_min; }
int DateTime::Second() const { return Calendar(_ms).tm_sec; }
int DateTime::DayOfYear() const { return Calendar(_ms).tm_yday + 1; }
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(Calendar(_ms).tm_wday); }

int DateTime::Millisecond() const {
  return static_cast<int>(_ms - FloorDiv(_ms, kSecondMs) * kSecondMs);
}

int DateTime::DaysInMonth() const {
  const chrono::day last = (chrono::year(Year()) / Month() / chrono::last).day();
  return static_cast<int>(static_cast<unsigned>(last));
}

DateTime DateTime::Date() const { return FromReading(FloorDiv(_ms, kDayMs) * kDayMs, _isUtc); }

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  if (std::isnan(milliseconds)) return *this;
  return FromReading(_ms + std::llround(std::clamp<double>(milliseconds, -kFarMs, kFarMs)), _isUtc);
}

DateTime DateTime::AddSeconds(double seconds) const { return AddMilliseconds(seconds * kSecondMs); }
DateTime DateTime::AddMinutes(double minutes) const { return AddMilliseconds(minutes * kMinuteMs); }
DateTime DateTime::AddHours(double hours) const { return AddMilliseconds(hours * kHourMs); }
DateTime DateTime::AddDays(double days) const { return AddMilliseconds(days * kDayMs); }

DateTime DateTime::AddMonths(int months) const {
  const DateTime first(Year(), Month() + months, 1);
  const int day = std::min(Day(), first.DaysInMonth());
  return FromReading(first._ms + (day - 1) * kDayMs + (_ms - Date()._ms), _isUtc);
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(_ms - earlier._ms) / kSecondMs;
}

int64_t DateTime::UnixSeconds() const { return FloorDiv(UnixMilliseconds(), kSecondMs); }

int64_t DateTime::UnixMilliseconds() const { return ToUtc()._ms; }

DateTime DateTime::ToUtc() const {
  if (_isUtc) return *this;
  return FromReading(UnixSecondsOfReading(FloorDiv(_ms, kSecondMs)) * kSecondMs + Millisecond(),
                     true);
}

DateTime DateTime::ToLocal() const {
  if (!_isUtc) return *this;
  const std::time_t seconds = FloorDiv(_ms, kSecondMs);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return FromReading(_ms + fields.tm_gmtoff * kSecondMs, false);
}

std::string DateTime::ToIso() const {
  // Written from the calendar's fields with the digits that `Format` gives them: through a stream,
  // each stamp took microseconds, and the start-up stores dozens.
  const std::tm fields = Calendar(_ms);
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", fields.tm_year + kTmFirstYear,
                  fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
  if (Millisecond() != 0) text += fmt::format(".{:03}", Millisecond());
  if (_isUtc) text += 'Z';
  return text;
}

std::string DateTime::ToIsoWithOffset() const {
  const int64_t minutes = (ToLocal()._ms - ToUtc()._ms) / kMinuteMs;
  return fmt::format("{}{}{:02}:{:02}", ToLocal().ToIso(), minutes < 0 ? '-' : '+',
                     std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::string DateTime::Format(const char* pattern) const {
  const std::tm fields = Calendar(_ms);
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::put_time(&fields, pattern);
  return text.str();
}

}  // namespace mm
