/*
 * Puts together a new daily challenge and draws the rewards for days and weeks. The number of
 * levels is drawn first, then a game for each level, and the time limit is summed from those
 * games, so each step feeds the next. Rewards come from the settings' rows, split by their streak
 * flag. All draws allow repeats.
 */
#include "meta/daily_challenge/daily_challenge_pools.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "core/settings/daily_challenge.h"
#include "core/settings/game.h"
#include "core/settings/settings_manager.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/time_units.h"

namespace mm {
namespace {

// The same element can come up more than once, so a count larger than the list is still met. An
// empty list gives an empty result, and Pick is not called on it.
template <typename T>
std::vector<T> DrawWithRepeats(const std::vector<T>& from, int count, Random& random) {
  std::vector<T> drawn;
  for (int i = 0; i < count && !from.empty(); ++i) {
    drawn.push_back(random.Pick(from));
  }
  return drawn;
}

}  // namespace

void DailyChallengePool::CreateNewDailyChallenge(DailyChallenge& challenge,
                                                 std::vector<DailyChallengeReward> rewards,
                                                 int additionalSeconds) const {
  const int levels = GetNumOfLevels();
  const std::vector<int> games = GetChallengeGames(levels);
  challenge.SetData(GetChallengeDuration(games, additionalSeconds), levels, games,
                    std::move(rewards), _context.Clock().Now());
}

int DailyChallengePool::GetNumOfLevels() const {
  return _context.Rng().Range(MIN_LEVELS, MAX_LEVELS + 1);
}

std::vector<int> DailyChallengePool::GetChallengeGames(int numOfLevels) const {
  return DrawWithRepeats(_context.Get<SettingsManager>().GetUserAvailableGames(), numOfLevels,
                         _context.Rng());
}

int DailyChallengePool::GetChallengeDuration(const std::vector<int>& gameIds,
                                             int additionalSeconds) const {
  int seconds = additionalSeconds;
  for (const int id : gameIds) {
    // An id with no game behind it adds no time.
    if (const auto game = _context.Get<DataManager>().getGameById(id)) {
      seconds += game->averageLevelTime;
    }
  }
  return RoundUpDurationTime(seconds);
}

// Integer division after adding 59 rounds up to whole minutes: 61 becomes 120 / 60 * 60 = 120,
// while 120 gives 179 / 60 = 2 minutes and stays 120.
int DailyChallengePool::RoundUpDurationTime(int seconds) {
  return (seconds + kSecondsPerMinute - 1) / kSecondsPerMinute * kSecondsPerMinute;
}

DailyChallengeRewardsPool::DailyChallengeRewardsPool(const Object& context)
    : _random(context.Rng()), _rewardsList(context.Get<SettingsManager>().GetDailyRewards()) {}

std::vector<DailyChallengeReward> DailyChallengeRewardsPool::GetDailyChallengeRewards() const {
  return GetRewardsList(false, NUM_OF_DAILY_REWARDS);
}

std::vector<DailyChallengeReward> DailyChallengeRewardsPool::GetWeeklyStreakRewards() const {
  return GetRewardsList(true, NUM_OF_WEEKLY_REWARDS);
}

// Searches daily and streak rows alike and returns a copy of the first match, or nullopt when no
// row has the id.
std::optional<DailyChallengeReward> DailyChallengeRewardsPool::GetRewardById(int id) const {
  const auto row = std::ranges::find(_rewardsList, id, &DailyChallengeReward::id);
  if (row == _rewardsList.end()) return std::nullopt;
  return *row;
}

std::vector<DailyChallengeReward> DailyChallengeRewardsPool::GetRewardsList(bool streakRewards,
                                                                            int count) const {
  // Filtering works on a copy, since the member refers to the shared list of the settings.
  std::vector<DailyChallengeReward> rows = _rewardsList;
  std::erase_if(rows, [&](const auto& row) { return row.isStreakReward != streakRewards; });
  return DrawWithRepeats(rows, count, _random);
}

}  // namespace mm
