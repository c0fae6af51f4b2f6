#pragma once

#include <vector>

#include "core/settings/daily_challenge_reward.h"

namespace mm {

struct WeeklyStreakDto {
  // Today's index within the week.
  int currentDay = 0;
  // The running number of the week's first day: 1, then 8, 15 and so on.
  int startWeekDay = 1;
  // A DAILY_STREAK_STATUS for each day.
  std::vector<int> streakDays;
  DateTime startDate;
  bool claimedReward = false;
  std::vector<DailyChallengeReward> streakReward;

  void Fields(JsonFields& f) {
    f("currentDay", currentDay);
    f("startWeekDay", startWeekDay);
    f("streakDays", streakDays);
    f("startDate", startDate);
    f("claimedReward", claimedReward);
    f("streakReward", streakReward);
  }
};

// The run of days on which the challenge was won, a week at a time.
class DailyChallengeStreak {
 public:
  static constexpr int kDaysInWeek = 7;
  static constexpr int kLastDay = kDaysInWeek - 1;

  // Starts the streak over.
  void SetData(std::vector<DailyChallengeReward> rewards, DateTime now);
  static std::vector<int> GetNewStreakDays();
  // Moves on from a won day; `rewards` are used only when a new week begins.
  void UpdateStreakOnDayEnd(std::vector<DailyChallengeReward> rewards);
  void SetStreakWin();
  void SetStreakFail();
  void RestartDay();
  void SetEndOfWeek();
  void ChangeStreakRewards(std::vector<DailyChallengeReward> rewards);
  void SetClaimedReward(bool claimed) { _state.claimedReward = claimed; }

  int GetCurrentDay() const { return _state.currentDay; }
  const std::vector<int>& GetStreakDays() const { return _state.streakDays; }
  const std::vector<DailyChallengeReward>& GetWeeklyRewards() const { return _state.streakReward; }
  bool GetIsClaimedReward() const { return _state.claimedReward; }
  int GetStartWeekDay() const { return _state.startWeekDay; }
  // The length of the streak, counting today.
  int GetDayNumber() const { return _state.startWeekDay + _state.currentDay; }
  bool IsWeekWon() const;

  static DailyChallengeStreak DtoToWeeklyStreak(const WeeklyStreakDto& dto);
  static WeeklyStreakDto WeeklyStreakToDto(const DailyChallengeStreak& streak) {
    return streak._state;
  }

 private:
  WeeklyStreakDto _state;
};

}  // namespace mm
