/*
 * Checks the plain state behind friends and gifts without a device or backend, by feeding it
 * server answers and player actions in turn. The update calls return whether the answer brought
 * something new, which several checks rely on.
 */
#include <gtest/gtest.h>

#include "social/friends/friends_system.h"
#include "social/gifts/gift_system.h"

namespace mm {
namespace {

const DateTime kToday(2026, 3, 10);

SocialUserDto User(int id, std::string name = "") {
  return {.userId = id, .name = std::move(name)};
}

TEST(FriendsSystemTest, AcceptingMovesARequestIntoTheFriendsByName) {
  FriendsSystem friends;
  friends.UpdateFriendsOnResponse({User(1, "Zoe"), User(2, "adam")});
  friends.UpdateRequestsOnResponse({User(3, "Mia")});
  friends.UpdateSuggestionsOnResponse({User(3), User(4)});

  // User 4 is only a suggestion and has sent no request, so accepting does nothing.
  friends.AcceptFriendRequest(4);
  EXPECT_EQ(friends.SuggestionList.size(), 2u);
  friends.AcceptFriendRequest(3);
  ASSERT_EQ(friends.FriendsList.size(), 3u);
  // Names sort without regard to case: adam, Mia, Zoe. A plain comparison would put "adam" last.
  EXPECT_EQ(friends.FriendsList[0].name, "adam");
  EXPECT_TRUE(friends.FriendsList[1].newFriend);
  EXPECT_TRUE(friends.RequestList.empty());
  EXPECT_EQ(friends.SuggestionList.size(), 1u);
}

TEST(FriendsSystemTest, AnAnswerSettlesPendingRequestsAndReportsOnlyNewIds) {
  FriendsSystem friends;
  for (const int id : {5, 6, 5}) {
    friends.SendFriendRequest(id);
  }
  EXPECT_TRUE(friends.UpdateFriendsOnResponse({User(6, "Old")}));
  // The repeated 5 is kept once, and 6 has left because the answer lists that user as a friend.
  EXPECT_EQ(friends.PendingList, std::vector{5});
  // Id 6 is already known, so nothing new is reported, yet the name is still refreshed.
  EXPECT_FALSE(friends.UpdateFriendsOnResponse({User(6, "New")}));
  EXPECT_EQ(friends.FriendsList[0].name, "New");
}

TEST(GiftSystemTest, ANewGiftFromTheSameSenderReplacesTheStaleOne) {
  GiftSystem gifts;
  gifts.UpdateCurrentUserGifts({{.giftId = 1, .userId = 9}});
  EXPECT_FALSE(gifts.UpdateCurrentUserGifts({{.giftId = 1, .userId = 9}}));
  EXPECT_TRUE(gifts.UpdateCurrentUserGifts({{.giftId = 2, .userId = 9}}));
  EXPECT_EQ(gifts.CurrentUserGifts[0].giftId, 2);
}

TEST(GiftSystemTest, SentGiftsStaySpentUntilTheNextDay) {
  GiftSystem gifts = GiftSystem::DtoToGiftSystem(std::nullopt, kToday);
  gifts.UpdateSendAbleGifts({{.userId = 9, .type = CARD_TYPE::GOLD}}, kToday);
  EXPECT_FALSE(gifts.UpdateSendAbleGifts({}, kToday));
  // On the same day this must not refill the spent gift; only the next day's call does.
  gifts.UpdateSendAbleAmounts(kToday);
  EXPECT_EQ(gifts.SendAblesGifts[2].amount, 0);
  EXPECT_EQ(gifts.SendAblesGifts[2].userId, 9);
  gifts.UpdateSendAbleAmounts(kToday.AddDays(1));
  EXPECT_EQ(gifts.SendAblesGifts[2].amount, 1);
}

}  // namespace
}  // namespace mm
