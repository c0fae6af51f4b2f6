/*
 * Keeps the player's friends, incoming requests, suggestions and unanswered invitations as plain
 * vectors keyed by user id. Local actions erase or move single entries, while server answers
 * replace whole lists. The two converters carry the same state to and from its stored form.
 * Nothing is saved or sent here, so the caller acts on the returned flags.
 */
#include "social/friends/friends_system.h"

#include <algorithm>

#include "platform/lists.h"
#include "platform/strings.h"
#include "social/list_changes.h"

namespace mm {
namespace {

bool RemoveUser(std::vector<SocialUser>& users, int userId) {
  return std::erase_if(users, [&](const SocialUser& user) { return user.userId == userId; }) > 0;
}

// Compares before it assigns, since the old list is gone afterwards. The fresh list is taken over
// even when the result is false, so a changed name gets in without asking for a rebuild.
bool Replace(std::vector<SocialUser>& users, const std::vector<SocialUserDto>& fresh) {
  const bool changed = ListHasUpdatedData(fresh, users, &SocialUserDto::userId);
  users = SocialUser::DtoListToSocialUserList(fresh);
  return changed;
}

std::vector<SocialUser> ToUsers(const std::optional<std::vector<SocialUserDto>>& list) {
  return list ? SocialUser::DtoListToSocialUserList(*list) : std::vector<SocialUser>{};
}

}  // namespace

void FriendsSystem::RemoveFriendSuggestion(int userId) { RemoveUser(SuggestionList, userId); }

void FriendsSystem::AcceptFriendRequest(int userId) {
  const auto request = std::ranges::find(RequestList, userId, &SocialUser::userId);
  if (request == RequestList.end()) return;
  // Copied before the erase below, which invalidates `request`.
  FriendsList.emplace_back(*request, true);
  RequestList.erase(request);
  // Lower case keeps "bob" between "Alice" and "Carl".
  std::ranges::stable_sort(FriendsList, {},
                           [](const SocialUser& user) { return ToLower(user.name); });
  RemoveFriendSuggestion(userId);
}

void FriendsSystem::RemoveFriend(int userId) { RemoveUser(FriendsList, userId); }

void FriendsSystem::DeclineFriendRequest(int userId) { RemoveUser(RequestList, userId); }

// A flag is set only if its section really lost an entry.
FeedFlags FriendsSystem::SendFriendRequest(int userId) {
  FeedFlags flags = NoSections();
  flags[kFeedSection] = RemoveUser(RequestList, userId);
  flags[kSuggestionsSection] = RemoveUser(SuggestionList, userId);
  PendingList.push_back(userId);
  return flags;
}

// Drops the invitations that were accepted: pending 4 and 7 with 7 among `friends` leaves 4.
bool FriendsSystem::UpdateFriendsOnResponse(const std::vector<SocialUserDto>& friends) {
  std::vector<int> stillPending;
  for (const int id : PendingList) {
    const bool isFriend = Has(friends, id, &SocialUserDto::userId);
    if (!isFriend) AddOnce(stillPending, id);
  }
  PendingList = std::move(stillPending);
  return Replace(FriendsList, friends);
}

bool FriendsSystem::UpdateRequestsOnResponse(const std::vector<SocialUserDto>& requests) {
  return Replace(RequestList, requests);
}

bool FriendsSystem::UpdateSuggestionsOnResponse(const std::vector<SocialUserDto>& suggestions) {
  // An empty answer keeps the suggestions already shown.
  if (suggestions.empty()) return false;
  Replace(SuggestionList, suggestions);
  return true;
}

FriendsSystem FriendsSystem::DtoToFriendsSystem(const FriendsSystemDto& dto, DateTime today) {
  // A default date counts as not set and becomes `today`.
  return {.StartDate = dto.StartDate == DateTime() ? today : dto.StartDate,
          .FriendsList = ToUsers(dto.FriendsList),
          .RequestList = ToUsers(dto.RequestList),
          .SuggestionList = ToUsers(dto.SuggestionList),
          .PendingList = dto.PendingList};
}

FriendsSystemDto FriendsSystem::FriendsSystemToDto(const FriendsSystem& system) {
  return {.StartDate = system.StartDate,
          .FriendsList = SocialUser::SocialUserListToDtoList(system.FriendsList),
          .RequestList = SocialUser::SocialUserListToDtoList(system.RequestList),
          .SuggestionList = SocialUser::SocialUserListToDtoList(system.SuggestionList),
          .PendingList = system.PendingList};
}

}  // namespace mm
