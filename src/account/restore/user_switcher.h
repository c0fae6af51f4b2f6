#pragma once

#include <string>

#include "account/restore/user_recovery_connection.h"
#include "engine/core/object.h"

namespace mm {

// Acts on the answer to a link request. When it is another account's, that account replaces the
// device's: the answer is checked before anything is written, and then written within one frame,
// which the preferences store as a whole. Services that are not reloaded here keep the old
// account's values, so the app must be started again afterwards.
class UserSwitcher : public Object {
 public:
  // Each ends in the data hub's event for the outcome.
  Task<> UpdateOnFacebookLogin(UserRecoveryConnection answer);
  Task<> UpdateOnAppleLogin(UserRecoveryConnection answer);

 private:
  // Throws when the answer cannot be used. Says whether it is another account's.
  bool CheckAnswer(const UserRecoveryConnection& answer) const;
  void CheckRestorable(const UserRecoveryConnection& answer) const;
  void UpdateUserData(const Userdata& user);

  Task<> UpdateExistingClient(UserRecoveryConnection answer);
  void UpdateNewUserOnResponse(const Userdata& user);
  void RemoveFansData();
  void RemoveDailyChallenge();
  void RemoveRewardTimers();
  void RemoveSocialActions();
  void UpdateProgressionSystem(const Userdata& user);
  void UpdateSocialPanels(const QueueResponse& social);
  void UpdateSocialFriends(const QueueResponse& social);
  void UpdateSocialGifts(const QueueResponse& social);
  Task<> UpdateFeatures(const UserRecoveryConnection& answer);
  void UpdateStoredLists(const UserRecoveryConnection& answer);
  void UpdateUserCards(const std::vector<UserCardsAmountDto>& cards);
  void UpdateUserOnboardings(const Userdata& user);
  void UpdateUserCardPacks(const Userdata& user);
  void UpdateUserDailyChallenge(const UserDailyChallengeDto& copy);
  void UpdateUserDecks(const std::vector<int>& deckIds);
  void RemoveActiveUserExperiments();
};

}  // namespace mm
