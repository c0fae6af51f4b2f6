#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/json.h"

namespace mm {

class DailyChallengeRewardsPool;
struct DailyChallengeDto;
struct WeeklyStreakDto;

// The body of the daily challenge's analytics event, and the server's copy of the challenge.
struct UserDailyChallengeDto {
  int status = 0;
  int challengeID = 0;
  // Only the server fills this in, in UTC.
  DateTime startDate;
  bool newChallenge = false;
  int totalLevels = 0;
  std::vector<int> selectedGames;
  int totalDuration = 0;
  int challengeRewardID = 0;
  int weeklyRewardID = 0;
  // The percentage of levels won, rounded down.
  int challengeProgress = 0;
  bool isRevive = false;
  int dayOfWeek = 0;

  void Fields(JsonFields& f) {
    f("status", status);
    f("daily_challenge_id", challengeID);
    f("start_date", startDate);
    f("new_challenge", newChallenge);
    f("num_levels", totalLevels);
    f("games_list", selectedGames);
    f("duration", totalDuration);
    f("daily_challenge_reward_id", challengeRewardID);
    f("daily_streak_reward_id", weeklyRewardID);
    f("challenge_progress", challengeProgress);
    f("is_revive", isRevive);
    f("day_of_week", dayOfWeek);
  }

  static UserDailyChallengeDto ToEventDto(bool newChallenge, const DailyChallengeDto& challenge,
                                          const WeeklyStreakDto& streak);
  static std::string SerializeEventDto(bool newChallenge, const DailyChallengeDto& challenge,
                                       const WeeklyStreakDto& streak);
  static std::pair<DailyChallengeDto, WeeklyStreakDto> UserDtoToChallengeDto(
      const UserDailyChallengeDto& copy, const DailyChallengeRewardsPool& pool);
};

}  // namespace mm
