/*
 * Keeps the player's friends, requests, suggestions and pending requests, and carries out changes
 * to them. A player's action alters _friendsSystem first; most then go through Report, which
 * queues the action for the server and saves. Server responses come in through
 * UpdateFriendsOnResponse, which merges the lists and returns the sections that changed. OnCreate
 * must load the saved state before the subscriptions, as their handlers work on it.
 */
#include "social/friends/friends_manager.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "platform/clock.h"
#include "platform/lists.h"
#include "social/queue/action_queue_manager.h"
#include "social/queue/social_messages.h"

namespace mm {

void FriendsManager::OnCreate() {
  // With nothing saved, the state is built from an empty dto.
  _friendsSystem = FriendsSystem::DtoToFriendsSystem(_storage.Load().value_or(FriendsSystemDto()),
                                                     Clock().Today());
  // A start date of yesterday asks for suggestions at once; with today's date, the next request
  // waits for the next-day timer.
  if (_friendsSystem.StartDate.Date() != Clock().Today()) RequestFriendSuggestions();
  DataManager& hub = Get<DataManager>();
  hub.OnRunningBattleEnded.Subscribe(*this, &FriendsManager::OnFriendBattleEnded);
  hub.HandleNextDayTimerEnded.Subscribe(*this, &FriendsManager::RequestFriendSuggestions);
}

std::optional<SocialUser> FriendsManager::GetFriendByUserId(int userId) const {
  const auto found = std::ranges::find(friendsList(), userId, &SocialUser::userId);
  if (found == friendsList().end()) return std::nullopt;
  return *found;
}

bool FriendsManager::IsPendingFriend(int userId) const { return Has(pendingList(), userId); }

void FriendsManager::SendFriendRequest(int userId) {
  const FeedFlags flags = _friendsSystem.SendFriendRequest(userId);
  if (flags != NoSections()) Get<DataManager>().InvokeFriendZoneUpdate(flags);
  Report(SOCIAL_ACTION_TYPE::FRIEND_REQUEST, userId, false);
}

void FriendsManager::AcceptFriendRequest(int userId) {
  _friendsSystem.AcceptFriendRequest(userId);
  // Accepting and declining queue the same action type; only the result, true or false, tells them
  // apart.
  Report(SOCIAL_ACTION_TYPE::RESPOND_ON_REQUEST, userId, true);
}

void FriendsManager::DeclineFriendRequest(int userId) {
  _friendsSystem.DeclineFriendRequest(userId);
  Report(SOCIAL_ACTION_TYPE::RESPOND_ON_REQUEST, userId, false);
}

void FriendsManager::RemoveFriend(int userId) {
  // For someone who is not a friend, no state change is announced and nothing is queued.
  if (!GetFriendByUserId(userId)) return;
  _friendsSystem.RemoveFriend(userId);
  Get<DataManager>().InvokeFriendStateChanged(userId, FRIEND_STATUS::NOT_FRIENDS);
  Report(SOCIAL_ACTION_TYPE::REMOVE_FRIEND, userId, false);
}

// Stays local: the change is saved, but no action is queued for it.
void FriendsManager::RemoveFriendSuggestion(int userId) {
  _friendsSystem.RemoveFriendSuggestion(userId);
  Save();
}

FeedFlags FriendsManager::UpdateFriendsOnResponse(const FriendsSystemDto& response) {
  FeedFlags flags = NoSections();
  // A list missing from the response leaves the stored one as it is and its flag false, because
  // the update call is then skipped.
  flags[kFriendsSection] =
      response.FriendsList && _friendsSystem.UpdateFriendsOnResponse(*response.FriendsList);
  flags[kFeedSection] =
      response.RequestList && _friendsSystem.UpdateRequestsOnResponse(*response.RequestList);
  flags[kSuggestionsSection] = response.SuggestionList &&
                               _friendsSystem.UpdateSuggestionsOnResponse(*response.SuggestionList);
  Save();
  return flags;
}

void FriendsManager::LoadNewDataForFeature(const FriendsSystemDto& data) {
  // The requests that are pending here were sent by the account being left.
  _friendsSystem.PendingList.clear();
  UpdateFriendsOnResponse(data);
}

void FriendsManager::RequestFriendSuggestions() {
  Get<ActionQueueManager>().AddToQueue(SOCIAL_ACTION_TYPE::FRIEND_SUGGESTION, 0);
  _friendsSystem.OnFriendsSuggestionRequested(Clock().Today());
  Save();
}

// An unfinished battle moves round 2 to 3. A completed one resets it to 0, which the challenge
// button reads as ready for a new challenge.
void FriendsManager::OnFriendBattleEnded(int friendId, bool isCompleted, BATTLE_RESULT, int) {
  std::vector<SocialUser>& friends = _friendsSystem.FriendsList;
  const auto opponent = std::ranges::find(friends, friendId, &SocialUser::userId);
  if (opponent == friends.end()) return;
  opponent->roundNumber = isCompleted ? 0 : opponent->roundNumber + 1;
  Save();
}

void FriendsManager::Report(SOCIAL_ACTION_TYPE action, int userId, bool result) {
  // The id and result travel with the action, so the queued entry doesn't depend on the lists,
  // which have already changed.
  Get<ActionQueueManager>().AddToQueue(action, FriendRequest{userId, result});
  Save();
}

void FriendsManager::Save() const {
  _storage.Save(FriendsSystem::FriendsSystemToDto(_friendsSystem));
}

}  // namespace mm
