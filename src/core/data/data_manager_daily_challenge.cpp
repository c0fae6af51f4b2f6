// The data hub's facade for the daily challenge, for the screens of a level.

#include "core/data/data_manager.h"
#include "core/data/i_todays_challenge.h"

namespace mm {
namespace {

// Today's challenge while it is unlocked and in that state; else null.
const DailyChallenge* ChallengeWithStatus(const DataManager& hub, int status) {
  if (!hub.todaysChallenge || !hub.IsFeatureUnlocked(FEATURES::DAILY_CHALLENGE)) {
    return nullptr;
  }
  const DailyChallenge& challenge = hub.todaysChallenge->GetCurrentDailyChallenge();
  return challenge.GetStatus() == status ? &challenge : nullptr;
}

}  // namespace

const DailyChallenge* DataManager::OngoingDailyChallenge() const {
  return ChallengeWithStatus(*this, DAILY_CHALLENGE_STATUS::ONGOING);
}

bool DataManager::HasDailyChallengeReward() const {
  const DailyChallenge* won = ChallengeWithStatus(*this, DAILY_CHALLENGE_STATUS::WIN);
  return OngoingDailyChallenge() || (won && !won->GetIsClaimedReward());
}

int DataManager::GetDailyChallengeNextGame() const {
  if (!todaysChallenge) return 0;
  const DailyChallenge& challenge = todaysChallenge->GetCurrentDailyChallenge();
  const std::vector<int>& games = challenge.GetSelectedGames();
  const int next = challenge.GetLevelsPlayedCount();
  return next >= 0 && next < std::ssize(games) ? games[next] : 0;
}

}  // namespace mm
