// The data hub's facade for tournaments, promotions and the leaderboard.

#include <algorithm>

#include "core/data/data_manager.h"
#include "core/data/i_leaderboard.h"
#include "core/data/i_promotions.h"
#include "core/data/i_tournaments.h"
#include "core/data/tournament_listeners.h"
#include "core/settings/settings_manager.h"

namespace mm {
namespace {

// How long an account link waits for the leaderboard to arrive.
constexpr float kLeaderboardWaitSeconds = 2;

}  // namespace

// Despite the name, IsPromotionsUnlocked compares this with the player's discoballs, not with the
// player level.
int DataManager::GetPromotionsUnlockLevel() const {
  return settingsManagerInstance->GetUserSettings().promotion_unlock;
}

std::optional<Reward> DataManager::GetCurrentReward(int tournamentId) const {
  return tournaments->GetCurrentManiaReward(tournamentId);
}

void DataManager::ClaimReward(int tournamentId) { tournaments->ClaimManiaReward(tournamentId); }

int DataManager::GetRewardMaxProgress(int tournamentId, int milestoneId) const {
  return tournaments->GetRewardMaxProgress(tournamentId, milestoneId);
}

int DataManager::GetRewardCurrentProgress(int tournamentId) const {
  return tournaments->GetRewardCurrentProgress(tournamentId);
}

// A tournament's games, chosen on its intro, are dealt next.
void DataManager::TournamentManagerLoadComplete() {
  Get<TournamentListeners>().AddTournamentListeners();
}

const std::map<std::string, int>& DataManager::GetTournamentLevelEndIcons() const {
  return tournaments->LevelEndIcons();
}

// Gives an empty map when no banked promotion is running or the first one found is already full,
// so the level end shows no icons for it.
std::map<std::string, int> DataManager::GetBankedPromotionLevelEndIcons() {
  // Held in a local list, because the iterator found below must stay valid until the full check is
  // done.
  const PromotionList current = promotions->GetPromotions();
  const auto banked = std::ranges::find_if(
      current, [](const PromotionPtr& offer) { return offer->type == PROMOTION_TYPE::BANKED; });
  // The test for the end must come first, since the second half reads through the iterator.
  if (banked == current.end() || (*banked)->isBankedFull) return {};
  return promotions->UpdatedBankedPromotionsIcons();
}

void DataManager::getLeaderboardData() { leaderboard->getLeaderboardData(); }

std::vector<PlayerRank> DataManager::getLeaderboardByGlobal() const {
  return leaderboard->getLeaderboardByGlobal();
}

std::vector<PlayerRank> DataManager::getLeaderboardByCountry() const {
  return leaderboard->getLeaderboardByCountry();
}

std::vector<PlayerRank> DataManager::getLeaderboardByFriends() const {
  return leaderboard->getLeaderboardByFriends();
}

// Asks for fresh data first and pauses afterwards, so the request has the whole pause to finish.
// The pause is a fixed time, not a wait for the answer: a caller can't take the end of this task
// as proof that the rows have arrived.
Task<> DataManager::UpdateLeaderboardOnFbLogin() {
  getLeaderboardData();
  // When the leaderboard isn't to be shown, the task ends without any delay.
  if (leaderboard->ShowLeaderboardData()) co_await WaitSeconds(kLeaderboardWaitSeconds);
}

}  // namespace mm
