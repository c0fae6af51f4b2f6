// The data hub's facade for tournaments, promotions and the leaderboard.

#include <algorithm>

#include "core/data/data_manager.h"
#include "core/settings/settings_manager.h"
#include "hosting/flow/game_manager.h"
#include "meta/events/leaderboard/leaderboard.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/events/tournaments/tournament_manager.h"

namespace mm {
namespace {

// How long an account link waits for the leaderboard to arrive.
constexpr float kLeaderboardWaitSeconds = 2;

}  // namespace

int DataManager::GetPromotionsUnlockLevel() const {
  return settingsManagerInstance->GetUserSettings().promotion_unlock;
}

std::optional<Reward> DataManager::GetCurrentReward(int tournamentId) const {
  return Get<TournamentManager>().GetCurrentManiaReward(tournamentId);
}

void DataManager::ClaimReward(int tournamentId) {
  Get<TournamentManager>().ClaimManiaReward(tournamentId);
}

int DataManager::GetRewardMaxProgress(int tournamentId, int milestoneId) const {
  return Get<TournamentManager>().GetRewardMaxProgress(tournamentId, milestoneId);
}

int DataManager::GetRewardCurrentProgress(int tournamentId) const {
  return Get<TournamentManager>().GetRewardCurrentProgress(tournamentId);
}

// A tournament's games, chosen on its intro, are dealt next.
void DataManager::TournamentManagerLoadComplete() {
  auto& introClicked = Get<TournamentManager>().HandleTournamentIntroClicked;
  GameManager& games = Get<GameManager>();
  introClicked.Unsubscribe(games);
  introClicked.Subscribe(games, &GameManager::OnTournamentIntroClicked);
}

const std::map<std::string, int>& DataManager::GetTournamentLevelEndIcons() const {
  return Get<TournamentManager>().LevelEndIcons();
}

std::map<std::string, int> DataManager::GetBankedPromotionLevelEndIcons() {
  auto& promotions = Get<PromotionManager>();
  const PromotionList current = promotions.GetPromotions();
  const auto banked = std::ranges::find_if(
      current, [](const PromotionPtr& offer) { return offer->type == PROMOTION_TYPE::BANKED; });
  if (banked == current.end() || (*banked)->isBankedFull) return {};
  return promotions.UpdatedBankedPromotionsIcons();
}

void DataManager::getLeaderboardData() { leaderboardInstance->getLeaderboardData(); }

std::vector<PlayerRank> DataManager::getLeaderboardByGlobal() const {
  return leaderboardInstance->getLeaderboardByGlobal();
}

std::vector<PlayerRank> DataManager::getLeaderboardByCountry() const {
  return leaderboardInstance->getLeaderboardByCountry();
}

std::vector<PlayerRank> DataManager::getLeaderboardByFriends() const {
  return leaderboardInstance->getLeaderboardByFriends();
}

Task<> DataManager::UpdateLeaderboardOnFbLogin() {
  getLeaderboardData();
  if (leaderboardInstance->ShowLeaderboardData()) co_await WaitSeconds(kLeaderboardWaitSeconds);
}

}  // namespace mm
