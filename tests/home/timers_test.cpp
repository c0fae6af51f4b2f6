/*
 * Checks the countdowns of the home and the texts made from them. The Countdown tests share one
 * timer whose ticks and ends are recorded by subscriptions made in SetUp, then move the stepped
 * clock with Wait or put the game in the background with Away. The next day's timer and the
 * conversion to text are tested on their own.
 */
#include <gtest/gtest.h>

#include "engine/text/text.h"
#include "home/timers/count_down_timer.h"
#include "home/timers/next_day_timer.h"
#include "home/timers/time_to_string_convertor.h"
#include "home/timers/timer_remainning_time.h"
#include "platform/time_units.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

class Countdown : public testing::Test {
 protected:
  void SetUp() override {
    game.StartEmpty();
    timer = game.Stage().Make<CountDownTimer>();
    timer->OnTimerTick.Subscribe(game.Stage(), [this](int left) { ticks.push_back(left); });
    timer->OnTimesUp.Subscribe(game.Stage(), [this] { ++ends; });
  }

  Harness game;
  Ref<CountDownTimer> timer;
  std::vector<int> ticks;
  int ends = 0;
};

TEST_F(Countdown, TicksDownToZeroAndEndsOnce) {
  timer->StartTimer(3);
  // The full time is reported at once, before any second has passed.
  EXPECT_EQ(ticks, std::vector{3});
  game.Wait(6);
  EXPECT_EQ(ticks, (std::vector{3, 2, 1, 0}));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(timer->IsRunning());
}

TEST_F(Countdown, StartingWithZeroEndsAtOnceOrCountsWhatWasLeft) {
  timer->StartTimer(0);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(ticks.empty());

  timer->StartTimer(7);
  timer->StopTimer();
  game.Wait(3);
  // Stopping keeps the time left, and a start with 0 takes it up again. The three seconds in
  // between cost nothing, so 7 is reported twice and 6 follows a second later.
  timer->StartTimer(0);
  game.Wait(1.2f);
  EXPECT_EQ(ticks, (std::vector{7, 7, 6}));
}

TEST_F(Countdown, CatchesUpOnTimeInTheBackgroundUnlessHeld) {
  timer->StartTimer(30);
  // Ten seconds away leave 20 of 30, without a tick for each second missed.
  game.Away(10);
  EXPECT_EQ(timer->CurrentTime(), 20);

  timer->PauseTimer();
  game.Away(60);
  game.Wait(3);
  EXPECT_EQ(timer->CurrentTime(), 20);

  timer->ContinueTimer();
  game.Away(100);
  // 100 seconds away are more than the 20 left, so the timer jumps to 0 with a single tick and
  // ends once.
  EXPECT_EQ(ticks, (std::vector{30, 0}));
  EXPECT_EQ(ends, 1);
}

TEST_F(Countdown, MayBeRestartedByItsOwnEnd) {
  // Starts the timer again from inside its own end event, beside the subscriber that counts. Ends
  // at 2, 4 and 6 seconds fit into the 6.5.
  timer->OnTimesUp.Subscribe(game.Stage(), [this] { timer->StartTimer(2); });
  timer->StartTimer(2);
  game.Wait(6.5f);
  EXPECT_EQ(ends, 3);
}

TEST_F(Countdown, HearsNothingOfThePauseOnceDestroyed) {
  timer->StartTimer(5);
  timer->Destroy();
  game.Away(100);
  EXPECT_EQ(ends, 0);
}

TEST_F(Countdown, LabelRoundsUpAndThenReadsFinished) {
  auto& label = game.Stage().Add<TimerRemainningTime>();
  label.OnTimerEnded.Subscribe(game.Stage(), [this] { ++ends; });
  label.StartTimer(0.4f);
  // 0.4 seconds are rounded up, so the label never reads zero while time is left.
  EXPECT_EQ(label.timeText->GetText(), "0m 1s");
  game.Wait(1.2f);
  EXPECT_EQ(label.timeText->GetText(), "Finished");
  EXPECT_EQ(ends, 1);
}

// The clock starts 2.4 seconds before midnight. A countdown of 2 runs out at 23:59:59.6, so firing
// right then would record day 9. The first entry must be 10, and a day spent away adds just 11.
TEST(NextDayTimer, FiresOnceAtEveryMidnight) {
  // Its first countdown is rounded down, and so runs out before midnight.
  Harness game({.platform = {.now = DateTime(2025, 3, 9, 23, 59, 57).AddMilliseconds(600)}});
  game.StartEmpty();
  std::vector<int> days;
  game.Stage().Make<NextDayTimer>().OnTimerEnded.Subscribe(
      game.Stage(), [&] { days.push_back(game.System().clock.Now().Day()); });
  game.Wait(6);
  game.Away(kSecondsPerDay);
  game.Wait(3);
  EXPECT_EQ(days, (std::vector{10, 11}));
}

// Without units the same text can mean different things: 3660 seconds are one hour and one minute,
// 90000 are one day and one hour, and both read 01:01. The unit pair changes to days and hours at
// 86400.
TEST(TimeText, ShowsTheTwoLargestUnits) {
  const struct {
    int seconds;
    const char *withUnits, *without;
  } cases[] = {
      {0, "0m 0s", "00:00"},       {605, "10m 5s", "10:05"},    {3600, "59m 0s", "59:00"},
      {3660, "1h 1m", "01:01"},    {86399, "23h 59m", "23:59"}, {86400, "1d 0h", "01:00"},
      {90000, "1d 1h", "01:01"},   {172799, "1d 23h", "01:23"}, {172800, "2d 0h", "02:00"},
      {431999, "4d 23h", "04:23"}, {432000, "5d 0h", "05:00"},  {435600, "5d 1h", "05:01"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(TimeToStringConvertor::GetTimeInString(each.seconds, true), each.withUnits);
    EXPECT_EQ(TimeToStringConvertor::GetTimeInString(each.seconds, false), each.without);
  }
}

}  // namespace
}  // namespace mm
