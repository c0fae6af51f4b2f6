#pragma once

namespace mm {

// The kinds of panels in the friends tab, which are also the factory's template slots.
enum class FriendsZonePanelType {
  Friend = 0,
  FriendRequest = 1,
  FriendSuggestion = 2,
  Gift = 3,
  Challenge = 4,
  // A challenge in its first round; it lives in the challenges list.
  NewChallenge = 5,
};
inline constexpr int kFriendsZonePanelTypeCount = 6;

// Which question the erase confirmation asks.
enum class FriendsZoneEraseActionState { GiveIn = 0, RemoveFriend = 1, DeclineRequest = 2 };

enum class FriendsZoneChallengeState { MyTurn = 0, Results = 1 };

}  // namespace mm
