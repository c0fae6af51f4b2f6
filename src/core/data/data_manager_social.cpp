// The data hub's facade for friends and their challenges.

#include "core/data/data_manager.h"
#include "core/settings/social_user.h"
#include "social/battles/battle_manager.h"
#include "social/friends/friends_manager.h"

namespace mm {

std::shared_ptr<RunningBattle> DataManager::EndGameBattle(int opponentId, bool isSuccessful,
                                                          int gldLevel, int movesLeft) {
  return battleManager->EndGameBattle(opponentId, isSuccessful, gldLevel, movesLeft);
}

void DataManager::QuitGameBattle(int opponentId) { battleManager->QuitGame(opponentId); }

void DataManager::UseBattlePlayOn(int opponentId, bool reviveOnSecondScreen) {
  battleManager->UsePlayOn(opponentId, reviveOnSecondScreen);
}

void DataManager::UseBattlePlayOnFromAd(int opponentId) {
  battleManager->UsePlayOnFromAd(opponentId);
}

std::optional<SocialUser> DataManager::GetFriendByUserId(int userId) const {
  if (!friendsManager) return std::nullopt;
  return friendsManager->GetFriendByUserId(userId);
}

}  // namespace mm
