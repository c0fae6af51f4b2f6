#pragma once

#include <optional>
#include <vector>

#include "core/data/i_friend_lookup.h"
#include "social/friends/friends_system.h"

namespace mm {

// The player's friends, requests and suggestions.
class IFriendsManager : public IFriendLookup {
 public:
  virtual const std::vector<SocialUser>& friendsList() const = 0;
  virtual const std::vector<SocialUser>& requestsList() const = 0;
  virtual const std::vector<SocialUser>& suggestionsList() const = 0;

  virtual void SendFriendRequest(int userId) = 0;
  virtual void AcceptFriendRequest(int userId) = 0;
  virtual void RemoveFriend(int userId) = 0;
  virtual void DeclineFriendRequest(int userId) = 0;
  // The server is not told of this one.
  virtual void RemoveFriendSuggestion(int userId) = 0;

  // Takes over the server's lists, and says which sections they changed.
  virtual FeedFlags UpdateFriendsOnResponse(const FriendsSystemDto& response) = 0;
};

}  // namespace mm
