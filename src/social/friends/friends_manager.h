/*
 * Declares the owner of the friends data, which serves two sides: the interface that screens use
 * to read and change friends, and the data switch that loads another account's data. The lists and
 * the storage belong to this class, and changes are written back as one whole dto.
 */
#pragma once

#include "core/data/data_storage.h"
#include "core/data/data_switchable.h"
#include "social/friends/i_friends_manager.h"

namespace mm {

using FriendSystemStorage = IDataStorage<FriendsSystemDto>;

// A change is made here at once, saved, and told to the server through the action queue.
class FriendsManager : public IFriendsManager, public IDataSwitchable<const FriendsSystemDto&> {
 public:
  // The list accessors return references to the live lists. A change can invalidate iterators and
  // element references, so don't hold them across one.
  const std::vector<SocialUser>& friendsList() const override { return _friendsSystem.FriendsList; }
  const std::vector<SocialUser>& requestsList() const override {
    return _friendsSystem.RequestList;
  }
  const std::vector<SocialUser>& suggestionsList() const override {
    return _friendsSystem.SuggestionList;
  }
  const std::vector<int>& pendingList() const { return _friendsSystem.PendingList; }

  // Returns a copy, or nothing for an unknown id; editing it leaves the stored friend unchanged.
  std::optional<SocialUser> GetFriendByUserId(int userId) const override;
  bool IsPendingFriend(int userId) const;

  void SendFriendRequest(int userId) override;
  void AcceptFriendRequest(int userId) override;
  void RemoveFriend(int userId) override;
  void DeclineFriendRequest(int userId) override;
  void RemoveFriendSuggestion(int userId) override;

  FeedFlags UpdateFriendsOnResponse(const FriendsSystemDto& response) override;
  void LoadNewDataForFeature(const FriendsSystemDto& data) override;

 private:
  void OnCreate() override;
  void RequestFriendSuggestions();
  // Only the friend and whether the battle is completed matter here; the result and the game are
  // ignored.
  void OnFriendBattleEnded(int friendId, bool isCompleted, BATTLE_RESULT userResult, int gameId);
  // Queues the action and saves what it changed.
  void Report(SOCIAL_ACTION_TYPE action, int userId, bool result);
  void Save() const;

  FriendSystemStorage _storage{*this, "friends_system"};
  FriendsSystem _friendsSystem;
};

}  // namespace mm
