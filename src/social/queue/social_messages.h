#pragma once

#include <optional>
#include <vector>

#include "hosting/flow/running_battle_dto.h"
#include "social/friends/friends_system.h"
#include "social/gifts/gift_system.h"

namespace mm {

struct FriendRequest {
  int userId = 0;
  bool result = false;

  void Fields(JsonFields& f) {
    f("user_id", userId);
    f("result", result);
  }
};

struct GiftRequest {
  int userId = 0;
  int giftId = 0;
  GIFT_TYPE giftType = GIFT_TYPE::CARD;
  // The card type.
  int giftSource = 0;

  void Fields(JsonFields& f) {
    f("user_id", userId);
    f("gift_id", giftId);
    f("gift_type", giftType);
    f("gift_source", giftSource);
  }
};

// The server's view of the player's social state. An absent list leaves the local one as it is.
struct QueueResponse {
  std::optional<std::vector<SocialUserDto>> FriendsList;
  std::optional<std::vector<SocialUserDto>> RequestList;
  std::optional<std::vector<SocialUserDto>> SuggestionList;
  std::optional<std::vector<RunningBattleDto>> BattlesList;
  // What the player sent today.
  std::optional<std::vector<CardGiftDto>> SendAblesGifts;
  // Received and not collected yet.
  std::optional<std::vector<CardGiftDto>> CurrentUserGift;

  void Fields(JsonFields& f) {
    f("friends_list", FriendsList);
    f("request_list", RequestList);
    f("suggestion_list", SuggestionList);
    f("battles_list", BattlesList);
    f("sendables_gifts", SendAblesGifts);
    f("user_gifts", CurrentUserGift);
  }
};

inline FriendsSystemDto FriendsShareOf(const QueueResponse& response) {
  return {.FriendsList = response.FriendsList,
          .RequestList = response.RequestList,
          .SuggestionList = response.SuggestionList};
}

inline GiftSystemDto GiftsShareOf(const QueueResponse& response) {
  return {.SendAblesGifts = response.SendAblesGifts, .CurrentUserGifts = response.CurrentUserGift};
}

}  // namespace mm
