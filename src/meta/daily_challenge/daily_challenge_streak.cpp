/*
 * Keeps the seven day marks of a streak week and moves today's index through them. A won day
 * advances the index, and after the last day a new week opens with fresh marks and rewards.
 */
#include "meta/daily_challenge/daily_challenge_streak.h"

#include <algorithm>

#include "core/settings/consts.h"

namespace mm {

using namespace DAILY_STREAK_STATUS;

void DailyChallengeStreak::SetData(std::vector<DailyChallengeReward> rewards, DateTime now) {
  // The fields not named here fall back to their defaults: day index 0, first day number 1, reward
  // unclaimed.
  _state = {.streakDays = GetNewStreakDays(), .startDate = now, .streakReward = std::move(rewards)};
}

std::vector<int> DailyChallengeStreak::GetNewStreakDays() {
  std::vector<int> days(kDaysInWeek, WAITING);
  days.front() = WAITING_CURRENT;
  return days;
}

void DailyChallengeStreak::UpdateStreakOnDayEnd(std::vector<DailyChallengeReward> rewards) {
  if (_state.currentDay < kLastDay) {
    SetStreakWin();
    ++_state.currentDay;
    RestartDay();
    return;
  }
  // The finished week's marks and reward are replaced here, so its reward has to be claimed before
  // this call. The first week's startWeekDay goes from 1 to 8.
  _state.currentDay = 0;
  _state.startWeekDay += kDaysInWeek;
  _state.streakDays = GetNewStreakDays();
  ChangeStreakRewards(std::move(rewards));
}

void DailyChallengeStreak::SetStreakWin() { _state.streakDays[_state.currentDay] = WIN; }

void DailyChallengeStreak::SetStreakFail() { _state.streakDays[_state.currentDay] = FAIL; }

void DailyChallengeStreak::RestartDay() { _state.streakDays[_state.currentDay] = WAITING_CURRENT; }

void DailyChallengeStreak::SetEndOfWeek() {
  _state.streakDays.assign(kDaysInWeek, WIN);
  _state.currentDay = kLastDay;
  _state.claimedReward = false;
  // Reopens the last day after the fill, leaving six wins and one day to play, so IsWeekWon is
  // still false.
  RestartDay();
}

void DailyChallengeStreak::ChangeStreakRewards(std::vector<DailyChallengeReward> rewards) {
  _state.streakReward = std::move(rewards);
  _state.claimedReward = false;
}

bool DailyChallengeStreak::IsWeekWon() const {
  return std::ranges::count(_state.streakDays, WIN) == kDaysInWeek;
}

DailyChallengeStreak DailyChallengeStreak::DtoToWeeklyStreak(const WeeklyStreakDto& dto) {
  DailyChallengeStreak streak;
  streak._state = dto;
  return streak;
}

}  // namespace mm
