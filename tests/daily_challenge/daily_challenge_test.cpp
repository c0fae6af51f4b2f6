/*
 * Puts the daily challenge manager on a simulated device, with time moved by the test, and checks
 * challenge status, streak day and cash paid. The fixture stores its rewards and two damaged
 * records, then restarts the device so that the manager begins from them. Test bodies report level
 * starts and ends through the hub, jump to a deadline or a midnight, and read the state back
 * through the manager. Claims are made by hand, so cash moves only where a test claims or pays.
 */
#include <gtest/gtest.h>

#include "core/settings/game_card.h"
#include "home/timers/count_down_timer.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/daily_challenge/daily_challenge_pools.h"
#include "meta/daily_challenge/user_daily_challenge_dto.h"
#include "platform/time_units.h"
#include "tests/support/service_rig.h"

namespace mm {
namespace {

using namespace DAILY_CHALLENGE_STATUS;

constexpr int kDailyCash = 11;
constexpr int kStreakCash = 500;

class DailyChallengeTest : public testing::Test {
 protected:
  // With one cash row of each kind, the balance tells exactly what was paid.
  void SetUp() override {
    device.StartWithDiscoballs(70);
    const std::vector<DailyChallengeReward> rewards = {
        {.id = 1, .type = DAILY_CHALLENGE_REWARD::CASH, .amount = kDailyCash},
        {.id = 2,
         .type = DAILY_CHALLENGE_REWARD::CASH,
         .amount = kStreakCash,
         .isStreakReward = true}};
    device.Prefs().SetString("daily_rewards_settings", ToJson(rewards));
    // Neither record may be believed: the first is not JSON, the second names day 12 and nothing
    // else. The first test finds challenge 1 and streak day 1 after this start.
    device.Prefs().SetString(DailyChallengeManager::kChallengeKey, "{oops");
    device.Prefs().SetString(DailyChallengeManager::kStreakKey, R"({"currentDay": 12})");
    device.Restart();
    // Read after the restart, so CashGained leaves out whatever the start itself gave. It goes
    // negative when a test spends.
    startingCash = device.Hub().UserData().cash;
  }

  DailyChallengeManager& Manager() { return *device.Hub().dailyChallengeManager; }
  const DailyChallenge& Challenge() { return Manager().GetCurrentDailyChallenge(); }
  const DailyChallengeStreak& Streak() { return Manager().GetCurrentWeeklyStreak(); }
  int CashGained() { return device.Hub().UserData().cash - startingCash; }

  // playId keeps the number of the latest level, which a later play-on has to name.
  void StartLevel() { device.Hub().InvokeGameLevelStart({.playID = ++playId}); }
  void EndLevel(bool won) { device.Hub().InvokeGameLevelEnd(won, 8, 1, 1, 0, 1); }
  // Wins until `left` wins are still missing: with 5 levels and `left` 1 it stops at four. The
  // challenge must be running, since the loop ends only when the wins are counted.
  void WinLevelsLeaving(int left) {
    while (Challenge().GetLevelsWonCount() < Challenge().GetTotalLevels() - left) {
      StartLevel();
      EndLevel(true);
    }
  }
  void WinToday() {
    Manager().StartNewDailyChallenge();
    WinLevelsLeaving(0);
  }
  // The whole duration is counted from now, so the deadline is passed however much time was
  // already used.
  void RunOutOfTime() { device.Away(Challenge().GetTotalDuration()); }
  // From 10:00 this moves 14 hours; an offset of -5 stops five seconds short. Called exactly at
  // midnight, it moves on a full day.
  void GoToMidnight(double offsetSeconds = 0) {
    const DateTime now = device.Hub().Clock().Now();
    device.Away(now.Date().AddDays(1) - now + offsetSeconds);
  }

  RigBackend backend;
  RigDevice device{backend};
  int startingCash = 0;
  int playId = 0;
};

TEST_F(DailyChallengeTest, AWinPaysOnceAndTheStreakGrowsAtEachMidnight) {
  // Nothing has been won yet, so this claim must pay nothing; the total below leaves no room for
  // it.
  Manager().SetClaimedChallengeReward();
  for (int day = 1; day <= 8; ++day) {
    ASSERT_EQ(Challenge().GetChallengeID(), day);
    ASSERT_EQ(Streak().GetDayNumber(), day);
    WinToday();
    ASSERT_EQ(Challenge().GetStatus(), WIN);
    // Each claim is made twice a day, so a second payment would show in the total.
    for (int claim = 0; claim < 2; ++claim) {
      Manager().SetClaimedChallengeReward();
      Manager().SetClaimedStreakReward();
    }
    GoToMidnight();
  }
  // 8 * 11 + 500 = 588: eight daily rewards, but one streak reward, although it was claimed on
  // each of the eight days.
  EXPECT_EQ(CashGained(), 8 * kDailyCash + kStreakCash);
  EXPECT_EQ(device.Hub().UserData().weekly_streak, 8);
  GoToMidnight();
  EXPECT_EQ(Streak().GetDayNumber(), 1) << "a day without a win starts the streak over";
}

TEST_F(DailyChallengeTest, TimeRunsOutAgainAfterARestartForCash) {
  Manager().StartNewDailyChallenge();
  WinLevelsLeaving(1);
  RunOutOfTime();
  EXPECT_EQ(Challenge().GetStatus(), FAIL);
  EXPECT_EQ(Streak().GetStreakDays()[0], DAILY_STREAK_STATUS::FAIL);

  Manager().RestartNewDailyChallenge();
  // The restart is paid for in cash, and the wins made before it are lost.
  EXPECT_EQ(CashGained(), -200);
  EXPECT_EQ(Challenge().GetStatus(), ONGOING);
  EXPECT_EQ(Challenge().GetLevelsWonCount(), 0);
  RunOutOfTime();
  EXPECT_EQ(Challenge().GetStatus(), FAIL);
}

TEST_F(DailyChallengeTest, ALevelInPlayOutlastsTheDeadlineAndAPlayOnRevivesIt) {
  Manager().StartNewDailyChallenge();
  WinLevelsLeaving(1);
  StartLevel();
  EndLevel(false);
  // The lost level is taken up again, so it is in play when the time runs out. The challenge is
  // then decided by the level's end, not by the clock.
  device.Hub().InvokeGameLevelPlayOn(playId);
  RunOutOfTime();
  EXPECT_EQ(Challenge().GetStatus(), ONGOING);
  EndLevel(false);
  EXPECT_EQ(Challenge().GetStatus(), FAIL);
  device.Hub().InvokeGameLevelPlayOn(playId);
  EndLevel(true);
  EXPECT_EQ(Challenge().GetStatus(), WIN);
  // The last level was lost twice and then won, yet counts as one level played.
  EXPECT_EQ(Challenge().GetLevelsPlayedCount(), Challenge().GetTotalLevels());
}

TEST_F(DailyChallengeTest, AMidnightCountdownThatEndsEarlyKeepsTheStreak) {
  WinToday();
  GoToMidnight(-5);
  // The countdown is ended by hand five seconds before the day is over, so the won challenge must
  // stay. The wait of seven seconds then crosses the real midnight.
  Manager().GetNextChallengeTimer().TimesUp();
  EXPECT_EQ(Challenge().GetStatus(), WIN);
  device.Wait(7);
  EXPECT_EQ(Challenge().GetStatus(), READY);
  EXPECT_EQ(Streak().GetDayNumber(), 2);
}

TEST_F(DailyChallengeTest, AWeekCompletedAfterMidnightStillPaysItsReward) {
  Manager().BackdoorToLastDayOfWeek();
  GoToMidnight(-30);
  Manager().StartNewDailyChallenge();
  // Thirty seconds before midnight plus sixty away leaves the challenge running thirty seconds
  // into the next day.
  device.Away(60);
  WinLevelsLeaving(0);
  Manager().SetClaimedChallengeReward();
  Manager().SetClaimedStreakReward();
  EXPECT_EQ(CashGained(), kDailyCash + kStreakCash);
  EXPECT_EQ(Challenge().GetStatus(), READY);
  EXPECT_EQ(Streak().GetDayNumber(), 8);
  // Day 8 opens a new week, whose reward must not inherit the claim just made.
  EXPECT_FALSE(Streak().GetIsClaimedReward());
}

TEST_F(DailyChallengeTest, AChallengeThatRunsOutAfterMidnightGivesWayToTheNewDay) {
  WinToday();
  GoToMidnight();
  GoToMidnight(-30);
  Manager().StartNewDailyChallenge();
  device.Away(60);
  // Midnight alone does not replace a running challenge; the new day's one appears when this one
  // runs out. Day 2 was not won, so the streak is back at 1.
  EXPECT_EQ(Challenge().GetStatus(), ONGOING);
  RunOutOfTime();
  EXPECT_EQ(Challenge().GetStatus(), READY);
  EXPECT_EQ(Challenge().GetChallengeID(), 3);
  EXPECT_EQ(Streak().GetDayNumber(), 1);
  EXPECT_EQ(CashGained(), 0) << "the unclaimed reward of the first day has lapsed";
}

TEST_F(DailyChallengeTest, TimeGoesOnWhileTheAppIsClosed) {
  Manager().StartNewDailyChallenge();
  device.Restart();
  WinLevelsLeaving(1);
  // The app is closed for as long as the whole challenge lasts, so the deadline passes with
  // nothing running.
  device.Restart(Challenge().GetTotalDuration());
  EXPECT_EQ(Challenge().GetStatus(), FAIL);
  device.Restart(kSecondsPerDay);
  EXPECT_EQ(Challenge().GetStatus(), READY);
  EXPECT_EQ(Challenge().GetChallengeID(), 2);
  EXPECT_EQ(Challenge().GetTotalDuration() % 60, 0);
}

TEST_F(DailyChallengeTest, TheServersCopyKeepsEveryWonLevelAndAlwaysHasRewards) {
  const DailyChallengeRewardsPool pool(Manager());
  for (int total = DailyChallengePool::MIN_LEVELS; total <= DailyChallengePool::MAX_LEVELS;
       ++total) {
    for (int won = 0; won <= total; ++won) {
      const auto copy = UserDailyChallengeDto::ToEventDto(
          false, {.status = FAIL, .totalLevels = total, .levelsWon = won},
          {.currentDay = 2, .startWeekDay = 8});
      const auto [challenge, streak] = UserDailyChallengeDto::UserDtoToChallengeDto(copy, pool);
      EXPECT_EQ(challenge.levelsWon, won) << "of " << total;
      // The challenge and streak passed in name no rewards, so these come from the pool, which the
      // fixture's two rows fill.
      EXPECT_EQ(challenge.dailyReward.at(0).amount, kDailyCash);
      EXPECT_EQ(streak.streakReward.at(0).amount, kStreakCash);
      EXPECT_EQ(streak.startWeekDay, 8);
      EXPECT_EQ(streak.streakDays, (std::vector{3, 3, 4, 1, 1, 1, 1}));
    }
  }
}

}  // namespace
}  // namespace mm
