// The data hub's changes of the player's profile, apart from the balances.

#include "core/analytics/attribution.h"
#include "core/data/data_manager.h"
#include "core/data/i_board_service.h"
#include "core/data/i_deck_manager.h"
#include "core/data/i_leaderboard.h"
#include "core/data/outside_services.h"
#include "platform/preferences.h"
#include "platform/saturation.h"

namespace mm {
namespace {

// Reaching this party is what the marketing services count as an achieved level.
constexpr int kAchievementScene = 2;
// The leaderboard asks for a name on this visit alone.
constexpr int kNamePromptVisit = 2;

// Holds 1 once the player has changed the name; any other value counts as unchanged.
constexpr char kNameChangedKey[] = "updated_name";
// Grows only while the leaderboard feature is unlocked, so earlier visits don't use up the one
// visit that asks for a name.
constexpr char kVisitsKey[] = "leaderboard_visits_count";
// Holds 1 once promotions have been unlocked, which keeps them open even if the discoballs later
// fall below the limit.
constexpr char kPromotionsKey[] = "is_promotions_unlock";

}  // namespace

void DataManager::SetCurrentCardType(CARD_TYPE type) {
  _currentUserData.currentCardId = static_cast<int>(type);
  Userdata::setCurrentCardId(*this, _currentUserData.currentCardId);
  OnCardTypeUpdate.Raise(_currentUserData.currentCardId);
}

void DataManager::SetCurrentDeck(int deckId) {
  _currentUserData.currentDeckId = deckId;
  Userdata::SetCurrentDeck(*this, _currentUserData.currentDeckId);
}

// No id, or the id already in use, ends the call without a write.
void DataManager::UpdateBoardId(std::optional<int> boardId) {
  if (!boardId || *boardId == _currentUserData.currentBoardId) return;
  // The server may name a board that this device does not have.
  if (boardService && !boardService->HasBoard(*boardId)) return;
  _currentUserData.currentBoardId = *boardId;
  Userdata::SetCurrentBoardId(*this, _currentUserData.currentBoardId);
}

// Records the board before switching to it. The switch is requested even when the record needed no
// change, as when the player is already on that board.
void DataManager::SetNewBoard(int boardId) {
  UpdateBoardId(boardId);
  if (boardService) boardService->SwitchBoard(boardId);
}

void DataManager::SetCurrentSpot(int currentSpotId) {
  _currentUserData.currentBoardSpot = currentSpotId;
  Userdata::SetCurrentBoardSpot(*this, _currentUserData.currentBoardSpot);
}

void DataManager::setCurrentScene(int scene_id) {
  _currentUserData.current_scene = scene_id;
  Userdata::setCurrentScene(*this, _currentUserData.current_scene);
  // The level is reported after the party has been stored, and for this one party alone; moving to
  // party 3 reports nothing.
  if (scene_id != kAchievementScene) return;
  Get<OutsideServices>().AchievedLevel();
  _appsflyer->AchievedLevel();
}

void DataManager::setSceneProgress(float scene_progress) {
  _currentUserData.scene_progress = scene_progress;
  Userdata::setSceneProgress(*this, _currentUserData.scene_progress);
}

// The increment comes before the value is passed, so Userdata receives the new step: from 3 it
// gets 4.
void DataManager::nextOnboarding() {
  Userdata::setNextOnboarding(*this, ++_currentUserData.onboarding_state);
}

void DataManager::SetProgressLevel(int level) {
  _currentUserData.currentLevel = level;
  Userdata::setProgressLevel(*this, _currentUserData.currentLevel);
}

// Userdata does the flipping and returns the settings that result. The field must take them over,
// or the hub would go on showing the old choice. The three toggles below work alike.
void DataManager::toggleNotificationSetting() {
  _currentUserData.settings = Userdata::toggleNotificationSetting(*this);
}

void DataManager::toggleMusicSetting() {
  _currentUserData.settings = Userdata::toggleMusicSetting(*this);
}

void DataManager::toggleSfxSetting() {
  _currentUserData.settings = Userdata::toggleSfxSetting(*this);
}

void DataManager::toggleHapticSetting() {
  _currentUserData.settings = Userdata::toggleHapticSetting(*this);
}

// The name is stored and the flag set before the leaderboard sends anything, so both are in place
// by then. The flag also ends the request for a name.
void DataManager::setUserName(const std::string& newName) {
  _currentUserData.name = newName;
  Userdata::setUserName(*this, _currentUserData.name);
  SetUserChangedNameFlag();
  leaderboard->SendChangedName();
}

void DataManager::SetUserChangedNameFlag() { Prefs().SetInt(kNameChangedKey, 1); }

bool DataManager::GetUserChangedNameFlag() const { return Prefs().GetInt(kNameChangedKey) == 1; }

void DataManager::IncrementLeaderboardVisits() {
  if (!IsFeatureUnlocked(FEATURES::LEADERBOARD)) return;
  Prefs().SetInt(kVisitsKey, SaturatedSum(Prefs().GetInt(kVisitsKey), 1));
}

// Tests for equality, so the chance passes: visit 1 is too early, visit 2 asks unless the name was
// changed, and visit 3 no longer asks.
bool DataManager::PromptUsernameUpdate() const {
  return Prefs().GetInt(kVisitsKey) == kNamePromptVisit && !GetUserChangedNameFlag();
}

void DataManager::setAvatarImage(const std::string& avatar_url) {
  _currentUserData.avatar_url = avatar_url;
  Userdata::setAvatarUrl(*this, _currentUserData.avatar_url);
}

void DataManager::SetBadgeId(int badge_id) {
  _currentUserData.badge_id = badge_id;
  Userdata::setBadgeId(*this, _currentUserData.badge_id);
  // Without a deck manager the badge is still stored, and just the deck announcement is left out.
  if (!deckManagerInstance) return;
  const auto deck = deckManagerInstance->GetDeckByBadgeId(badge_id);
  // A badge may belong to a deck. Only a deck that is still locked is announced, so choosing the
  // badge again later doesn't announce an open one.
  if (deck && deck->isLocked) OnNewDeckUnlocked.Raise(deck->id);
}

void DataManager::setWeeklyStreak(int streak) {
  // The field takes what Userdata returns, not the argument, so the hub follows the value that
  // Userdata settled on.
  _currentUserData.weekly_streak = Userdata::setWeeklyStreak(*this, streak);
}

// Either the remembered flag or enough discoballs will do. With a limit of 100, a player without
// the flag is refused at 99 and admitted at 100. The count comes from the preferences, not from
// the hub's user data.
bool DataManager::IsPromotionsUnlocked() const {
  return Prefs().GetInt(kPromotionsKey) == 1 ||
         Prefs().GetInt("discoballs") >= GetPromotionsUnlockLevel();
}

void DataManager::OnPromotionsUnlocked() { Prefs().SetInt(kPromotionsKey, 1); }

}  // namespace mm
