#pragma once

#include "engine/core/object.h"
#include "social/friends/friends_system.h"

namespace mm {

// The player's friends, requests and suggestions. A change is made here at once, saved, and told
// to the server through the action queue.
class FriendsManager : public Object {
 public:
  const std::vector<SocialUser>& friendsList() const { return _friendsSystem.FriendsList; }
  const std::vector<SocialUser>& requestsList() const { return _friendsSystem.RequestList; }
  const std::vector<SocialUser>& suggestionsList() const { return _friendsSystem.SuggestionList; }
  const std::vector<int>& pendingList() const { return _friendsSystem.PendingList; }

  std::optional<SocialUser> GetFriendByUserId(int userId) const;
  bool IsPendingFriend(int userId) const;

  void SendFriendRequest(int userId);
  void AcceptFriendRequest(int userId);
  void RemoveFriend(int userId);
  void DeclineFriendRequest(int userId);
  void RemoveFriendSuggestion(int userId);

  FeedFlags UpdateFriendsOnResponse(const FriendsSystemDto& response);
  // Takes over the lists of a restored account.
  void LoadNewDataForFeature(const FriendsSystemDto& data);

 private:
  void OnCreate() override;
  void RequestFriendSuggestions();
  void OnFriendBattleEnded(int friendId, bool isCompleted, BATTLE_RESULT userResult, int gameId);
  // Queues the action and saves what it changed.
  void Report(SOCIAL_ACTION_TYPE action, int userId, bool result);
  void Save() const;

  FriendsSystem _friendsSystem;
};

}  // namespace mm
