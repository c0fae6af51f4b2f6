// The data hub's facade for friends and their challenges.

#include "core/data/data_manager.h"
#include "core/data/i_battle_rounds.h"
#include "core/data/i_friend_lookup.h"

namespace mm {

// The battle calls in this group go straight to the battle rounds, which must be set before the
// first of them.
std::shared_ptr<RunningBattle> DataManager::EndGameBattle(int opponentId, bool isSuccessful,
                                                          int gldLevel, int movesLeft) {
  return battleRounds->EndGameBattle(opponentId, isSuccessful, gldLevel, movesLeft);
}

void DataManager::QuitGameBattle(int opponentId) { battleRounds->QuitGame(opponentId); }

// The opponent's id picks the battle, and the flag is passed on unchanged. The variant for an
// advertisement below takes no such flag.
void DataManager::UseBattlePlayOn(int opponentId, bool reviveOnSecondScreen) {
  battleRounds->UsePlayOn(opponentId, reviveOnSecondScreen);
}

void DataManager::UseBattlePlayOnFromAd(int opponentId) {
  battleRounds->UsePlayOnFromAd(opponentId);
}

std::optional<SocialUser> DataManager::GetFriendByUserId(int userId) const {
  // The friend lookup may be absent. Callers then get the same empty result type as for a missing
  // friend, so they need one check for both.
  if (!friendLookup) return std::nullopt;
  return friendLookup->GetFriendByUserId(userId);
}

}  // namespace mm
