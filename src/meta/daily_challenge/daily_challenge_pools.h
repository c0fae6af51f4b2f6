/*
 * Declares the two pools a new daily challenge is made from: one fills in levels, games and
 * duration, the other draws reward rows. Neither keeps anything of what it has drawn, so each call
 * is a fresh draw.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/settings/daily_challenge_reward.h"

namespace mm {

class DailyChallenge;
class Object;
class Random;

// Draws the games and the time limit of a challenge.
class DailyChallengePool {
 public:
  static constexpr int MIN_LEVELS = 3;
  static constexpr int MAX_LEVELS = 6;

  explicit DailyChallengePool(const Object& context) : _context(context) {}

  void CreateNewDailyChallenge(DailyChallenge& challenge, std::vector<DailyChallengeReward> rewards,
                               int additionalSeconds) const;
  int GetNumOfLevels() const;
  std::vector<int> GetChallengeGames(int numOfLevels) const;
  int GetChallengeDuration(const std::vector<int>& gameIds, int additionalSeconds) const;
  static int RoundUpDurationTime(int seconds);

 private:
  // Held by reference, so the context must outlive the pool.
  const Object& _context;
};

// Draws rewards from the rows of the settings.
class DailyChallengeRewardsPool {
 public:
  static constexpr int NUM_OF_DAILY_REWARDS = 1;
  static constexpr int NUM_OF_WEEKLY_REWARDS = 1;

  explicit DailyChallengeRewardsPool(const Object& context);

  std::vector<DailyChallengeReward> GetDailyChallengeRewards() const;
  std::vector<DailyChallengeReward> GetWeeklyStreakRewards() const;
  std::optional<DailyChallengeReward> GetRewardById(int id) const;

 private:
  // Draws `count` rows whose isStreakReward equals `streakRewards`; the daily and weekly getters
  // differ only in these two arguments.
  std::vector<DailyChallengeReward> GetRewardsList(bool streakRewards, int count) const;

  Random& _random;
  const std::vector<DailyChallengeReward>& _rewardsList;
};

}  // namespace mm
