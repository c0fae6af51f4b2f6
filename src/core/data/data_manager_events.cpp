// The data hub's raising of app-wide events on behalf of services.

#include "core/data/data_manager.h"
#include "core/data/i_deck_manager.h"

namespace mm {

void DataManager::InvokeShopRefreshData() { HandleShopRefreshData.Raise(); }

// The completed party is announced first, then the deck it brings, so listeners hear of the party
// before its deck.
void DataManager::InvokeSceneComplete(int sceneID) {
  OnSceneComplete.Raise(sceneID);
  for (const CustomDeck& deck : deckManagerInstance->GetDecksByType(DECK_TYPE::PARTY_COMPLETE)) {
    if (deck.source == sceneID) {
      OnNewDeckUnlocked.Raise(deck.id);
      // Stops at the first match, so one party announces at most one deck. With deck sources 3, 5
      // and 5, completing party 5 raises the event for the second deck alone.
      return;
    }
  }
}

// Announces the level without storing it; the player's level in the user data changes through
// SetProgressLevel.
void DataManager::InvokeUserLevelUpEvent(int level, int progress) {
  HandleUserLevelUp.Raise(level, progress);
}

void DataManager::InvokeClaimedFans(int amount) { HandleClaimedFans.Raise(amount); }

void DataManager::InvokeGameLevelStart(const GameCard& card) { HandleGameLevelStart.Raise(card); }

void DataManager::InvokeGameLevelEnd(bool isSuccessful, int gameID, int level, int cardType,
                                     int discoballs, int gameMode) {
  HandleGameLevelEnd.Raise(isSuccessful, gameID, level, cardType, discoballs, gameMode);
}

void DataManager::InvokeGameLevelPlayOn(int playId) { HandlePlayOnLevel.Raise(playId); }

// Reports a status that the caller has already settled; the hub keeps no copy of it.
void DataManager::InvokeDailyChallengeStateChanged(int newStatus) {
  DailyChallengeStateChanged.Raise(newStatus);
}

void DataManager::InvokeRunningBattleEnded(int battleOpponentId, bool isCompleted,
                                           BATTLE_RESULT userResult, int gameId) {
  OnRunningBattleEnded.Raise(battleOpponentId, isCompleted, userResult, gameId);
}

void DataManager::InvokeFriendStateChanged(int userId, FRIEND_STATUS newStatus) {
  OnFriendStateChanged.Raise(userId, newStatus);
}

// Shares its event with InvokeSceneComplete and SetBadgeId, so listeners can't tell a bought deck
// from an earned one by the event itself.
void DataManager::InvokeNewDeckUnlocked(int deckId) { OnNewDeckUnlocked.Raise(deckId); }

void DataManager::InvokeNewFeatureUnlockedEvent(FEATURES featureId) {
  OnNewFeatureUnlocked.Raise(featureId);
}

void DataManager::InvokeFriendZoneUpdate(const std::vector<bool>& changedSections) {
  OnFriendZoneUpdate.Raise(changedSections);
}

}  // namespace mm
