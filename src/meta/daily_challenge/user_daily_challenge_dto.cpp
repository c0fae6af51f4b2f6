/*
 * Converts between the game's challenge and streak records and the one flat record that is sent as
 * an event and received as the server's copy. Going out, ToEventDto reduces wins to a percentage
 * and the streak to a running day number. Coming back, UserDtoToChallengeDto rebuilds both
 * records, deriving wins, dates, claimed flags and streak days from those few numbers. The two
 * directions must change together, or a challenge will not survive the round trip.
 */
#include "meta/daily_challenge/user_daily_challenge_dto.h"

#include <algorithm>

#include "core/settings/daily_challenge.h"
#include "meta/daily_challenge/daily_challenge_pools.h"
#include "meta/daily_challenge/daily_challenge_streak.h"

namespace mm {
namespace {

constexpr int kPercent = 100;
constexpr int kDaysInWeek = DailyChallengeStreak::kDaysInWeek;

int FirstRewardId(const std::vector<DailyChallengeReward>& rewards) {
  return rewards.empty() ? 0 : rewards.front().id;
}

// The percentage was rounded down when it was sent (1 of 3 is 33), hence the extra percent.
int LevelsWon(const UserDailyChallengeDto& copy) {
  // With 3 levels, 33 gives 3 * 34 / 100 = 1 and 66 gives 3 * 67 / 100 = 2. The cap matters from
  // 100 levels up, where 100 percent would otherwise give 101 of 100, and the 64-bit product keeps
  // large totals from overflowing.
  const int progress = std::clamp(copy.challengeProgress, 0, kPercent);
  return static_cast<int>(
      std::min<int64_t>(int64_t{copy.totalLevels} * (progress + 1) / kPercent, copy.totalLevels));
}

DailyChallengeDto CreateDailyChallengeDto(const UserDailyChallengeDto& copy,
                                          const DailyChallengeRewardsPool& pool) {
  const auto reward = pool.GetRewardById(copy.challengeRewardID);
  const DateTime start = copy.startDate.ToLocal();
  // The copy has no count of levels played, so the levels won stand in for it, and a won challenge
  // counts as already claimed. A reward id that the pool does not know falls back to the pool's
  // daily rewards.
  return {.status = copy.status,
          .challengeID = copy.challengeID,
          .totalLevels = copy.totalLevels,
          .levelsWon = LevelsWon(copy),
          .totalDuration = copy.totalDuration,
          .levelsPlayed = LevelsWon(copy),
          .claimedReward = copy.status == DAILY_CHALLENGE_STATUS::WIN,
          .lostChallenge = copy.status == DAILY_CHALLENGE_STATUS::FAIL,
          .hasRevived = copy.isRevive,
          .endDate = start.AddSeconds(copy.totalDuration),
          .startDate = start,
          .selectedGames = copy.selectedGames,
          .dailyReward = reward ? std::vector{*reward} : pool.GetDailyChallengeRewards()};
}

// Takes the days before currentDay as won, since the copy does not list them, and lets the
// challenge's status decide the current one. currentDay counts from zero and must be below
// kDaysInWeek, because it is used as an index.
std::vector<int> GetStreakDaysArray(int currentDay, int status) {
  std::vector<int> days(kDaysInWeek, DAILY_STREAK_STATUS::WAITING);
  std::fill_n(days.begin(), currentDay, DAILY_STREAK_STATUS::WIN);
  days[currentDay] = DAILY_STREAK_STATUS::WAITING_CURRENT;
  if (status == DAILY_CHALLENGE_STATUS::WIN) days[currentDay] = DAILY_STREAK_STATUS::WIN;
  if (status == DAILY_CHALLENGE_STATUS::FAIL) days[currentDay] = DAILY_STREAK_STATUS::FAIL;
  return days;
}

WeeklyStreakDto CreateWeeklyStreakDto(const UserDailyChallengeDto& copy,
                                      const DailyChallengeRewardsPool& pool) {
  const auto reward = pool.GetRewardById(copy.weeklyRewardID);
  // Day numbers run on across weeks and start at 1, so a 0 is read as the first day. In a week of
  // seven, day 10 gives currentDay 2 and startWeekDay 8, whose sum is the 10 that ToEventDto sends
  // back.
  const int dayNumber = std::max(copy.dayOfWeek, 1);
  const int currentDay = (dayNumber - 1) % kDaysInWeek;
  const std::vector<int> days = GetStreakDaysArray(currentDay, copy.status);
  // The last entry is WIN only when the current day is the week's last and was won, and the streak
  // reward then counts as claimed.
  return {.currentDay = currentDay,
          .startWeekDay = dayNumber - currentDay,
          .streakDays = days,
          .startDate = {},
          .claimedReward = days.back() == DAILY_STREAK_STATUS::WIN,
          .streakReward = reward ? std::vector{*reward} : pool.GetWeeklyStreakRewards()};
}

}  // namespace

UserDailyChallengeDto UserDailyChallengeDto::ToEventDto(bool newChallenge,
                                                        const DailyChallengeDto& challenge,
                                                        const WeeklyStreakDto& streak) {
  // Integer division rounds the progress down, so 2 of 3 levels is sent as 66, and the floor of 1
  // avoids dividing by zero when there are no levels. Of the reward lists only the first id
  // travels, or 0 for an empty list.
  return {.status = challenge.status,
          .challengeID = challenge.challengeID,
          .startDate = {},
          .newChallenge = newChallenge,
          .totalLevels = challenge.totalLevels,
          .selectedGames = challenge.selectedGames,
          .totalDuration = challenge.totalDuration,
          .challengeRewardID = FirstRewardId(challenge.dailyReward),
          .weeklyRewardID = FirstRewardId(streak.streakReward),
          .challengeProgress = challenge.levelsWon * kPercent / std::max(challenge.totalLevels, 1),
          .isRevive = challenge.hasRevived,
          .dayOfWeek = streak.currentDay + streak.startWeekDay};
}

std::string UserDailyChallengeDto::SerializeEventDto(bool newChallenge,
                                                     const DailyChallengeDto& challenge,
                                                     const WeeklyStreakDto& streak) {
  return ToJson(ToEventDto(newChallenge, challenge, streak));
}

std::pair<DailyChallengeDto, WeeklyStreakDto> UserDailyChallengeDto::UserDtoToChallengeDto(
    const UserDailyChallengeDto& copy, const DailyChallengeRewardsPool& pool) {
  return {CreateDailyChallengeDto(copy, pool), CreateWeeklyStreakDto(copy, pool)};
}

}  // namespace mm
