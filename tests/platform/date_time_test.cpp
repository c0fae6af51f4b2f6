/*
 * Checks dates and clocks in a zone with summer time, which is set through the TZ variable for
 * each test and put back afterwards. Local readings, UTC instants and stored text are converted
 * into one another, above all around the hours when the zone changes its offset.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include "platform/clock.h"
#include "platform/json.h"

namespace mm {
namespace {

// Runs in a zone one hour east of UTC, two in summer.
class DateTimeTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* zone = std::getenv("TZ")) _zone = zone;
    // POSIX counts offsets westwards, hence -1 for one hour east. Summer time runs from the last
    // Sunday in March to the last in October; tzset makes the C library take up the new value.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }

  void TearDown() override {
    // A variable that was unset before is unset again, not left empty.
    _zone ? setenv("TZ", _zone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> _zone;
};

TEST_F(DateTimeTest, ParsesIsoIntoLocalTime) {
  // Digits beyond milliseconds are cut, not rounded: .2509999 gives .250. A text with an offset is
  // turned into local time: 12:00 at -05:00 is 17:00 UTC, which is 19:00 here in summer.
  const std::pair<const char*, const char*> cases[] = {
      {"2024-02-29", "2024-02-29T00:00:00"},
      {"2025-01-09 14:05", "2025-01-09T14:05:00"},
      {"2025-01-09T14:05:30.2509999", "2025-01-09T14:05:30.250"},
      {"2025-01-09T23:30:00Z", "2025-01-10T00:30:00"},
      {"2025-07-09T12:00:00-05:00", "2025-07-09T19:00:00"},
      {"0001-01-01T00:00:00.001", "0001-01-01T00:00:00.001"},
      {"9999-12-31T23:59:59.999", "9999-12-31T23:59:59.999"}};
  for (const auto& [text, local] : cases) {
    EXPECT_EQ(DateTime::Parse(text).value().ToIso(), local);
  }
  for (const char* text :
       {"", "2025-02-29", "2025-13-01", "2025-1-1", "2025-01-01T24:00", "2025-01-01x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(DateTimeTest, AStoredDateKeepsItsInstantWhenTheZoneChanges) {
  const DateTime deadline(2025, 1, 9, 14, 5);
  const std::string stored = ToJson(deadline);
  EXPECT_EQ(stored, R"("2025-01-09T14:05:00+01:00")");
  EXPECT_EQ(FromJson<DateTime>(ToJson(DateTime())), DateTime());

  setenv("TZ", "UTC0", 1);
  tzset();
  // 14:05+01:00 is 13:05 UTC. A text without an offset is taken as a local reading in whatever
  // zone is set now.
  EXPECT_EQ(FromJson<DateTime>(stored), DateTime(2025, 1, 9, 13, 5));
  EXPECT_EQ(FromJson<DateTime>(R"("2025-01-09T14:05:00")"), deadline) << "the older form";
}

TEST_F(DateTimeTest, CountsByTheCalendar) {
  const DateTime time(2024, 1, 31, 18, 30);
  EXPECT_EQ(time.DayOfWeek(), Weekday::Wednesday);
  // A day that the target month lacks becomes its last one, so the 31st turns into 29 February.
  // Further down, days past either end of the calendar stop at that end.
  EXPECT_EQ(time.AddMonths(1), DateTime(2024, 2, 29, 18, 30));
  EXPECT_EQ(time.AddMonths(-2), DateTime(2023, 11, 30, 18, 30));
  EXPECT_EQ(time.Date().AddDays(1) - time, 5.5 * 3600);
  EXPECT_EQ(time.AddDays(1e300).Year(), 9999);
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
}

TEST_F(DateTimeTest, ConvertsToUtc) {
  const DateTime summer(2025, 7, 1, 12);
  EXPECT_EQ(summer.ToUtc().ToIso(), "2025-07-01T10:00:00Z");
  EXPECT_EQ(summer.ToIsoWithOffset(), "2025-07-01T12:00:00+02:00");
  EXPECT_EQ(summer.UnixSeconds(), 1751364000);
  EXPECT_EQ(DateTime::FromUnixSeconds(1751364000), summer);
}

TEST_F(DateTimeTest, EveryInstantAroundTheZonesChangesComesBackFromItsLocalTime) {
  // 2025-10-26T01:00:00Z: from there, the hour that the end of summer time repeats reads as the
  // first time round.
  const DateTime repeatedFrom = DateTime::UtcFromUnixMilliseconds(1761440400000);
  const DateTime repeatedTo = repeatedFrom.AddHours(1);
  for (const DateTime day : {DateTime(2025, 3, 29), DateTime(2025, 10, 25)}) {
    const DateTime start = day.ToUtc();
    for (int quarter = 0; quarter < 3 * 24 * 4; ++quarter) {
      const DateTime instant = start.AddMinutes(15 * quarter);
      // The repeated hour reads 02:00 to 03:00 just like the hour before it, so it would come back
      // an hour early.
      if (instant >= repeatedFrom && instant < repeatedTo) continue;
      ASSERT_EQ(instant.ToLocal().ToUtc().ToIso(), instant.ToIso());
    }
  }
}

TEST_F(DateTimeTest, AReadingThatTheZoneSkipsOrRepeatsTakesTheOffsetFromBefore) {
  // In March 2:30 does not exist; with the winter offset it becomes 01:30 UTC, the same instant as
  // 3:30. In October 2:30 comes twice and takes the summer offset, which gives 00:30 UTC.
  std::pair<DateTime, const char*> cases[] = {
      {DateTime(2025, 3, 30, 1, 30), "2025-03-30T00:30:00Z"},
      {DateTime(2025, 3, 30, 2, 30), "2025-03-30T01:30:00Z"},
      {DateTime(2025, 3, 30, 3, 30), "2025-03-30T01:30:00Z"},
      {DateTime(2025, 10, 26, 2, 30), "2025-10-26T00:30:00Z"},
      {DateTime(2025, 10, 26, 3, 30), "2025-10-26T02:30:00Z"}};
  // The same answers whatever was converted before.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [reading, instant] : cases) {
      EXPECT_EQ(reading.ToUtc().ToIso(), instant) << reading.ToIso();
    }
    std::ranges::reverse(cases);
  }
}

TEST_F(DateTimeTest, SteppedClockLosesNoFractions) {
  WallClock clock(DateTime(2025, 1, 1));
  // A frame lasts 16.67 ms; if each were cut to whole milliseconds, the clock would reach 57.6 s
  // and not the full minute.
  for (int frame = 0; frame < 3600; ++frame) {
    clock.Advance(1.0 / 60);
  }
  EXPECT_EQ(clock.Now(), DateTime(2025, 1, 1, 0, 1));
  EXPECT_EQ(clock.UtcNow().ToIso(), "2024-12-31T23:01:00Z");
}

}  // namespace
}  // namespace mm
