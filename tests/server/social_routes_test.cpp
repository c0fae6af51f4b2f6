/*
 * Exercises the social route by posting action lists and comparing the state that each answer
 * returns. Action wraps a request in a queue entry, Post sends the list under a token, and Poll
 * decodes the answer, so a Poll without actions is how a test looks at a player's current state.
 * Friendships, gifts and battles live in the shared backend and take turns from both players, so
 * the order of the polls is part of each scenario. The last test calls the ranking code directly
 * and compares its rows with the friends list from the route.
 */
#include <gtest/gtest.h>

#include "platform/lists.h"
#include "platform/time_units.h"
#include "server/events/ranking.h"
#include "server/simulated_players.h"
#include "server/social/social_network.h"
#include "social/queue/action_queue.h"
#include "social/queue/social_messages.h"
#include "tests/server/routes_fixture.h"

namespace mm::server {
namespace {

using enum SOCIAL_ACTION_TYPE;
using enum BATTLE_RESULT;

class SocialRoutesTest : public RoutesFixture {
 protected:
  SocialRoutesTest() : RoutesFixture(DateTime(2026, 3, 10, 12), 7) {}

  template <typename T>
  ActionQueue Action(SOCIAL_ACTION_TYPE type, const T& data) {
    // Each call draws a new event id, so two actions built alike still count as two. A test that
    // wants a repeat must send the same object again.
    return {.actionType = type, .data = ToJson(data), .eventId = random.Uuid()};
  }

  HttpResponse Post(const std::string& token, const std::string& actionList) {
    return backend.Handle(Api("POST", "/social", token, EncodeForm({{"action_list", actionList}})));
  }

  QueueResponse Poll(int player, const std::vector<ActionQueue>& actions = {}) {
    return FromJson<QueueResponse>(
               PayloadOf(Post(backend.players.TokenOf(player), ToJson(actions))))
        .value();
  }

  // The request must reach the server before the answer to it. Each side names the other: first
  // asks for second, then second accepts first.
  void Befriend(int first, int second) {
    Poll(first, {Action(FRIEND_REQUEST, FriendRequest{second})});
    Poll(second, {Action(RESPOND_ON_REQUEST, FriendRequest{first, true})});
  }

  ActionQueue Challenge(int opponent, BATTLE_RESULT result) {
    // The reward of 999 is a false claim on purpose: the opponent is later shown a prize of 3.
    return Action(START_ROUND, RunningBattleDto{.opponentId = opponent,
                                                .userResult = result,
                                                .gameId = 8,
                                                .battleLevel = 5,
                                                .currentRound = 1,
                                                .rewardAmount = 999,
                                                .isInitiator = true});
  }

  // Plays the player's turn in their only listed battle.
  void PlayTurn(int player, BATTLE_RESULT result) {
    // Fails if no battle is listed, so it must be this player's turn. The listed battle is sent
    // back with just the result filled in.
    RunningBattleDto battle = Poll(player).BattlesList->at(0);
    battle.userResult = result;
    // The side that opens a round starts it and the other side responds, so the action type
    // follows the battle's own flag.
    Poll(player, {Action(battle.isInitiator ? START_ROUND : RESPOND_ROUND, battle)});
  }

  int ann = backend.players.Create({.name = "Ann"}, clock.Now()).id;
  int bob = backend.players.Create({.name = "Bob"}, clock.Now()).id;
  int eve = backend.players.Create({.name = "Eve"}, clock.Now()).id;
};

TEST_F(SocialRoutesTest, RefusesUnknownTokensAndMalformedLists) {
  EXPECT_EQ(Post("guess", "[]").status, 401);
  // The token is valid here, so the 400 comes from the list that does not parse.
  EXPECT_EQ(Post(backend.players.TokenOf(ann), "{oops").status, 400);
}

TEST_F(SocialRoutesTest, APlayerActsOnlyAsTheOwnerOfTheToken) {
  Befriend(ann, bob);
  Poll(ann, {Action(SEND_GIFT, GiftRequest{.userId = bob, .giftSource = 1}), Challenge(bob, WIN)});
  // Bob's state with one waiting gift and one open battle, kept to be compared whole at the end.
  const QueueResponse before = Poll(bob);
  RunningBattleDto battle = before.BattlesList->at(0);
  battle.userResult = LOSE;

  std::vector forged = {
      Action(RESPOND_ON_REQUEST, FriendRequest{bob, true}),
      Action(COLLECT_GIFT, GiftRequest{.giftId = before.CurrentUserGift->at(0).giftId}),
      Action(RESPOND_ROUND, battle),
      Action(SEND_GIFT, GiftRequest{.userId = bob, .giftSource = 4}),
      Challenge(bob, WIN),
      Action(REMOVE_FRIEND, FriendRequest{ann})};
  for (ActionQueue& action : forged) {
    // The body claims to be bob while the request carries eve's token, and the token must decide.
    action.basicInfo.user_id = std::to_string(bob);
  }
  Poll(eve, forged);
  // Ann opened this battle, so she may not give bob's answer to it either.
  Poll(ann, {Action(RESPOND_ROUND, battle)});
  // Comparing the complete answers catches a side effect in any list, not just in the ones the
  // forged actions aim at.
  EXPECT_EQ(ToJson(Poll(bob)), ToJson(before));
}

TEST_F(SocialRoutesTest, AnActionSentAgainCountsOnce) {
  Befriend(ann, bob);
  const ActionQueue challenge = Challenge(bob, WIN);
  Poll(ann, {challenge});
  // The same object keeps its event id, which marks the second delivery as a repeat.
  Poll(ann, {challenge});
  EXPECT_EQ(Poll(bob).BattlesList->size(), 1u);
}

TEST_F(SocialRoutesTest, GiftsAreLimitedByTypeAndFriendEachDay) {
  Befriend(ann, bob);
  Befriend(ann, eve);
  auto gift = [&](int to, int type) {
    return Action(SEND_GIFT, GiftRequest{.userId = to, .giftSource = type});
  };
  // One of the four goes through, type 3 to bob. Bob has then had his gift for the day, type 3 is
  // used up for eve, and type 9 is refused too.
  EXPECT_EQ(
      Poll(ann, {gift(bob, 3), gift(bob, 2), gift(eve, 3), gift(eve, 9)}).SendAblesGifts->size(),
      1u);
  clock.Advance(kSecondsPerDay);
  EXPECT_TRUE(Poll(ann).SendAblesGifts->empty());
  Poll(ann, {gift(bob, 3)});
  // Yesterday's uncollected gift is still there beside today's.
  EXPECT_EQ(Poll(bob).CurrentUserGift->size(), 2u);
}

TEST_F(SocialRoutesTest, TiedRoundsRaiseTheStakesUntilOneSideWins) {
  Befriend(ann, bob);
  // Having played her half, ann sees no battle until bob has answered.
  EXPECT_TRUE(Poll(ann, {Challenge(bob, WIN)}).BattlesList->empty());
  EXPECT_EQ(Poll(bob).BattlesList->at(0).rewardAmount, 3) << "the prize is the server's to set";
  // Both sides report a win, which is a tie, so a second round opens at a prize of 5.
  PlayTurn(bob, WIN);
  const RunningBattleDto second = Poll(ann).BattlesList->at(0);
  EXPECT_TRUE(second.isInitiator);
  EXPECT_EQ(second.rewardAmount, 5);
  EXPECT_GT(second.battleLevel, 5);
  EXPECT_EQ(Poll(bob).FriendsList->at(0).roundNumber, 2);
  // With the first round these make nine ties. Adding 2 for each would bring the prize to 21, but
  // it stands at 15 when the battle ends.
  for (int tie = 0; tie < 8; ++tie) {
    PlayTurn(ann, LOSE);
    PlayTurn(bob, LOSE);
  }
  PlayTurn(ann, WIN);
  PlayTurn(bob, LOSE);

  const QueueResponse bobs = Poll(bob);
  EXPECT_TRUE(bobs.BattlesList->empty());
  // A friend's row counts that friend's results: bob sees ann's win here, and ann sees bob's loss
  // below.
  EXPECT_EQ(bobs.FriendsList->at(0).battleWins, 1);
  EXPECT_EQ(bobs.FriendsList->at(0).roundNumber, 0);
  // The finished battle stays listed for the winner until the prize is collected.
  const RunningBattleDto finished = Poll(ann).BattlesList->at(0);
  EXPECT_TRUE(finished.isCompleted);
  EXPECT_EQ(finished.rewardAmount, 15);
  const QueueResponse anns = Poll(ann, {Action(COLLECT_BATTLE_PRIZE, finished)});
  EXPECT_TRUE(anns.BattlesList->empty());
  EXPECT_EQ(anns.FriendsList->at(0).battleLost, 1);
}

TEST_F(SocialRoutesTest, SimulatedPlayersKeepALonePlayerCompany) {
  const QueueResponse first = Poll(ann, {Action(FRIEND_SUGGESTION, 0)});
  EXPECT_FALSE(first.RequestList->empty());
  const int simulated = first.SuggestionList->back().userId;
  ASSERT_TRUE(IsSimulatedPlayer(simulated));
  EXPECT_TRUE(
      Poll(ann, {Action(FRIEND_REQUEST, FriendRequest{simulated})}).SuggestionList->empty());
  // A simulated player accepts without a response action: the friendship is there at the next
  // poll.
  EXPECT_EQ(Poll(ann).FriendsList->at(0).userId, simulated);

  Poll(ann, {Challenge(simulated, WIN)});
  // The simulated friend has also played its half by now, so the battle is back in ann's list,
  // along with a gift.
  const QueueResponse answered = Poll(ann);
  EXPECT_EQ(answered.BattlesList->size(), 1u);
  ASSERT_EQ(answered.CurrentUserGift->size(), 1u);
  Poll(ann, {Action(COLLECT_GIFT, GiftRequest{.giftId = answered.CurrentUserGift->at(0).giftId})});
  EXPECT_TRUE(Poll(ann).CurrentUserGift->empty()) << "one gift a day from each friend";
}

TEST_F(SocialRoutesTest, RankingRowsShowEachPlayerAsTheViewerSeesThem) {
  constexpr int kSimulatedFriend = 7;
  constexpr int kNobody = 999999;
  Befriend(ann, bob);
  // Leaves three different relations to ann: bob is a friend in an open battle, the simulated
  // player accepts, and eve's request stays unanswered.
  Poll(ann, {Challenge(bob, WIN), Action(FRIEND_REQUEST, FriendRequest{kSimulatedFriend}),
             Action(FRIEND_REQUEST, FriendRequest{eve})});
  // As many disco balls as a simulated player has, who is then not ahead of him.
  const int tiedDiscoballs = SimulatedProfile(14, 0).discoballs;
  const int zed = backend.players.Create({.discoballs = tiedDiscoballs}, clock.Now()).id;
  const std::vector<SocialUserDto> friends = Poll(ann).FriendsList.value();
  ASSERT_EQ(friends.size(), 2u);

  SocialNetwork network(backend);
  // The standings go in from lowest to highest score and come out highest first. The unknown id
  // holds rank 1 without a row, so zed is 2, bob 3, the simulated friend 4, eve 5 and ann 6.
  const std::vector<PlayerRankDto> rows = RankingRows(
      {{ann, 0}, {eve, 10}, {kSimulatedFriend, 20}, {bob, 30}, {zed, 40}, {kNobody, 90}}, ann,
      network);
  ASSERT_EQ(rows.size(), 5u) << "a standing of nobody's keeps its place but shows no row";
  const auto seen = [](const PlayerRankDto& row) {
    // Cuts the row down to its social part, so that rank fields do not enter the comparison.
    return ToJson(static_cast<const SocialUserDto&>(row));
  };
  EXPECT_EQ(rows[0].userId, zed);
  EXPECT_EQ(rows[0].rank, 2);
  EXPECT_EQ(rows[0].friendStatus, FRIEND_STATUS::NOT_FRIENDS);
  int ahead = 0;
  for (int id = 1; id <= kSimulatedPlayerCount; ++id) {
    // Only a strictly higher count puts a player ahead, so simulated player 14, who ties with zed,
    // is not counted.
    ahead += SimulatedProfile(id, 0).discoballs > tiedDiscoballs;
  }
  EXPECT_EQ(rows[0].globalRank, ahead + 1);
  for (const SocialUserDto& friendRow : friends) {
    const PlayerRankDto* row = FindBy(rows, friendRow.userId, &PlayerRankDto::userId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(seen(*row), ToJson(friendRow)) << "a friend's row is the friend's own entry";
  }
  // The challenge above opened round 1, and the ranking row shows it too.
  EXPECT_EQ(FindBy(rows, bob, &PlayerRankDto::userId)->roundNumber, 1);
  EXPECT_EQ(rows[3].userId, eve);
  EXPECT_EQ(rows[3].friendStatus, FRIEND_STATUS::PENDING);
  EXPECT_EQ(rows[4].userId, ann);
  EXPECT_EQ(rows[4].rank, 6);
  EXPECT_TRUE(rows[4].highlight);
  EXPECT_EQ(rows[4].friendStatus, FRIEND_STATUS::NOT_FRIENDS);
  EXPECT_EQ(std::ranges::count(rows, true, &PlayerRankDto::highlight), 1);
}

}  // namespace
}  // namespace mm::server
