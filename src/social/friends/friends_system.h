#pragma once

#include <optional>
#include <vector>

#include "core/settings/social_user.h"
#include "social/feed_flags.h"

namespace mm {

// The stored form, and the friends' share of a server answer. A list that an answer lacks is
// absent, which is not the same as empty.
struct FriendsSystemDto {
  DateTime StartDate;
  std::optional<std::vector<SocialUserDto>> FriendsList;
  std::optional<std::vector<SocialUserDto>> RequestList;
  std::optional<std::vector<SocialUserDto>> SuggestionList;
  std::vector<int> PendingList;

  void Fields(JsonFields& f) {
    f("StartDate", StartDate);
    f("FriendsList", FriendsList);
    f("RequestList", RequestList);
    f("SuggestionList", SuggestionList);
    f("PendingList", PendingList);
  }
};

struct FriendsSystem {
  // The day on which suggestions were last asked for.
  DateTime StartDate;
  std::vector<SocialUser> FriendsList;
  std::vector<SocialUser> RequestList;
  std::vector<SocialUser> SuggestionList;
  // Players who were asked and are not friends yet.
  std::vector<int> PendingList;

  void RemoveFriendSuggestion(int userId);
  void AcceptFriendRequest(int userId);
  void RemoveFriend(int userId);
  void DeclineFriendRequest(int userId);
  FeedFlags SendFriendRequest(int userId);
  void OnFriendsSuggestionRequested(DateTime today) { StartDate = today; }

  // Each tells whether the section needs to be rebuilt.
  bool UpdateFriendsOnResponse(const std::vector<SocialUserDto>& friends);
  bool UpdateRequestsOnResponse(const std::vector<SocialUserDto>& requests);
  bool UpdateSuggestionsOnResponse(const std::vector<SocialUserDto>& suggestions);

  static FriendsSystem DtoToFriendsSystem(const FriendsSystemDto& dto, DateTime today);
  static FriendsSystemDto FriendsSystemToDto(const FriendsSystem& system);
};

}  // namespace mm
