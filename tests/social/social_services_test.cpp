/*
 * Checks friends, gifts and battles between two devices that share one RigBackend. The fixture
 * first makes Ann and Bob friends, since gifts and challenges go to a friend. Manager calls change
 * the device's own state and queue actions under the "action_queue" preference, and Sync gives the
 * queue time to send them and fetch news. Tests therefore sync the actor before the other device,
 * and some restart a device or make the backend fail in between to see what is kept.
 */
#include <gtest/gtest.h>

#include "platform/time_units.h"
#include "social/battles/battle_manager.h"
#include "social/friends/friends_manager.h"
#include "social/gifts/gift_manager.h"
#include "social/queue/action_queue_manager.h"
#include "tests/support/service_rig.h"

namespace mm {
namespace {

constexpr int kGame = 8;
// The prize of a battle decided in its first round; a second round raises it by 2.
constexpr int kPrize = 3;

// A device whose friends zone is unlocked.
struct Player : RigDevice {
  explicit Player(RigBackend& backend) : RigDevice(backend) { StartWithDiscoballs(160); }

  FriendsManager& Friends() { return *Hub().friendsManager; }
  GiftManager& Gifts() { return *Hub().GiftManager; }
  BattleManager& Battles() { return *Hub().battleManager; }
  int Id() { return std::stoi(Hub().UserData().user_id); }
  int Discoballs() { return Hub().UserData().discoballs; }
  void Sync() { Wait(ActionQueueManager::QUEUE_INTERVAL + 1); }
  // Reads the queue as saved in the preferences, and throws if the saved text does not parse.
  std::vector<ActionQueue> Queued() {
    return FromJson<std::vector<ActionQueue>>(Prefs().GetString("action_queue")).value();
  }
  // Plays one turn and delivers it. A loss needs QuitGame to become final, and this device syncs
  // first so that the opponent's sync can already find the result.
  void PlayRound(Player& opponent, bool wins) {
    Battles().StartGameBattle(opponent.Id(), kGame);
    Battles().EndGameBattle(opponent.Id(), wins, 1, 0);
    if (!wins) Battles().QuitGame(opponent.Id());
    Sync();
    opponent.Sync();
  }
};

class SocialServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    ann.Friends().SendFriendRequest(bob.Id());
    ann.Sync();
    bob.Sync();
    bob.Friends().AcceptFriendRequest(ann.Id());
    bob.Sync();
    ann.Sync();
    ASSERT_TRUE(ann.Friends().GetFriendByUserId(bob.Id()));
    ASSERT_TRUE(bob.Friends().GetFriendByUserId(ann.Id()));
  }

  // Must stay above the players: members are built in order, and both devices are constructed from
  // it.
  RigBackend backend;
  Player ann{backend};
  Player bob{backend};
};

TEST_F(SocialServicesTest, AGiftPaysItsSenderAndIsCollectedOnce) {
  const int cash = ann.Hub().UserData().cash;
  ann.Gifts().SendGiftToUserId(bob.Id(), CARD_TYPE::GOLD);
  ann.Sync();
  bob.Sync();
  EXPECT_EQ(ann.Hub().UserData().cash, cash + 20);
  EXPECT_FALSE(ann.Gifts().IsGiftAvailableForUserId(bob.Id()));
  // One of the day's four gifts is spent.
  EXPECT_EQ(ann.Gifts().GiftsAmountLeft(), 3);

  const int cards = bob.Hub().UserData().cards;
  const int giftId = bob.Gifts().CurrentUserGifts().at(0).giftId;
  bob.Gifts().CollectGift(giftId);
  // Collecting the same gift again must change nothing, so the count below rises by 1 and not 2.
  bob.Gifts().CollectGift(giftId);
  bob.Sync();
  EXPECT_EQ(bob.Hub().UserData().cards, cards + 1);
  EXPECT_TRUE(bob.Gifts().CurrentUserGifts().empty());
}

TEST_F(SocialServicesTest, AWinningChallengerCollectsThePrizeOnce) {
  const int annBefore = ann.Discoballs(), bobBefore = bob.Discoballs();
  ann.PlayRound(bob, true);
  bob.PlayRound(ann, true);
  ann.PlayRound(bob, true);
  bob.PlayRound(ann, false);
  // Ann played two turns but opened one challenge, so only one of her three free challenges is
  // used.
  EXPECT_EQ(ann.Battles().dailyAmount(), 2);

  const int battleId = ann.Battles().battlesList().at(0)->battleId;
  ann.Battles().CollectPrize(battleId);
  ann.Battles().CollectPrize(battleId);
  ann.Sync();
  // The battle took two rounds, so the prize is 3 + 2 = 5, paid once despite the second
  // CollectPrize.
  EXPECT_EQ(ann.Discoballs(), annBefore + kPrize + 2);
  EXPECT_EQ(bob.Discoballs(), bobBefore);
  EXPECT_TRUE(ann.Battles().battlesList().empty());
}

TEST_F(SocialServicesTest, AWinningResponderIsPaidAtOnceAndNotAgain) {
  const int annBefore = ann.Discoballs(), bobBefore = bob.Discoballs();
  ann.PlayRound(bob, false);
  bob.PlayRound(ann, true);
  // Ann lost, so collecting gives her nothing and must not pay Bob again either: he stays at 3
  // more than before.
  ann.Battles().CollectPrize(ann.Battles().battlesList().at(0)->battleId);
  bob.Sync();
  EXPECT_EQ(bob.Discoballs(), bobBefore + kPrize);
  EXPECT_EQ(ann.Discoballs(), annBefore);
  EXPECT_TRUE(bob.Battles().battlesList().empty());
}

TEST_F(SocialServicesTest, ChallengesCostCashOnceTheFreeOnesAreUsedUntilMidnight) {
  const int cash = ann.Hub().UserData().cash;
  for (int i = 0; i < 4; ++i) {
    ann.Battles().StartGameBattle(bob.Id(), kGame);
    ann.Battles().QuitGame(bob.Id());
  }
  // Three of the four challenges are free and the fourth costs 100.
  EXPECT_EQ(ann.Hub().UserData().cash, cash - 100);
  ann.Restart();
  EXPECT_EQ(ann.Friends().GetFriendByUserId(bob.Id())->roundNumber, 1);
  // A whole day away crosses midnight whatever the time is now, which brings back the three free
  // challenges.
  ann.Away(kSecondsPerDay);
  EXPECT_EQ(ann.Battles().dailyAmount(), 3);
}

TEST_F(SocialServicesTest, QuittingTheAppLosesATurnButDropsANewChallenge) {
  ann.Battles().StartGameBattle(bob.Id(), kGame);
  // Ann leaves a challenge that she has only just opened, so Bob never hears of it.
  ann.Restart();
  ann.Sync();
  bob.Sync();
  EXPECT_TRUE(bob.Battles().battlesList().empty());

  ann.PlayRound(bob, true);
  bob.Battles().StartGameBattle(ann.Id(), kGame);
  // Here Bob leaves in the middle of his answer to Ann's won round, which counts as his loss and
  // completes the battle.
  bob.Restart();
  bob.Sync();
  ann.Sync();
  EXPECT_TRUE(ann.Battles().battlesList().at(0)->isCompleted);
}

TEST_F(SocialServicesTest, ActionsWaitOutFailuresAndChangesSurviveARestart) {
  backend.Fail("/social");
  const int asker = ann.Friends().requestsList().at(0).userId;
  ann.Friends().DeclineFriendRequest(asker);
  ann.Restart();
  // The server has not accepted the decline, so the asker stays away only because the device saved
  // the change.
  EXPECT_EQ(std::ranges::count(ann.Friends().requestsList(), asker, &SocialUser::userId), 0);
  ann.Battles().StartGameBattle(bob.Id(), kGame);
  ann.Battles().QuitGame(bob.Id());
  ann.Restart();
  EXPECT_EQ(ann.Friends().GetFriendByUserId(bob.Id())->roundNumber, 1);

  ann.SetReachable(false);
  ann.Sync();
  // The declined request and the given-up battle are both still waiting.
  ASSERT_EQ(ann.Queued().size(), 2u);
  EXPECT_TRUE(ann.Queued()[0].basicInfo.is_offline);
  ann.SetReachable(true);
  backend.AnswerNormally();
  ann.Sync();
  EXPECT_TRUE(ann.Queued().empty());
}

TEST_F(SocialServicesTest, AnAnswerOlderThanAnActionIsNotApplied) {
  // Removes Bob while a /social request is already under way, so its answer still knows him as a
  // friend. Applying that answer would bring him back.
  backend.Before("/social", [&] {
    backend.AnswerNormally();
    ann.Friends().RemoveFriend(bob.Id());
  });
  ann.WaitFor([&] { return !ann.Queued().empty(); }, 13);
  ann.Wait(1);
  EXPECT_FALSE(ann.Friends().GetFriendByUserId(bob.Id()));
  EXPECT_EQ(ann.Queued().size(), 1u);
}

TEST_F(SocialServicesTest, AGameWithoutASceneIsNeitherOfferedNorStartedNorListed) {
  const Game loadable = ann.Hub().getGameById(kGame).value();
  const Game missing{.game_id = 9};
  ann.Prefs().SetString("user_games", ToJson(std::vector{missing, loadable}));

  const std::vector<Game> offered = ann.Battles().GetAvailableGamesList(0);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].game_id, kGame);
  EXPECT_FALSE(ann.Battles().StartGameBattle(bob.Id(), missing.game_id));
  // The refused start must not use up a free challenge.
  EXPECT_EQ(ann.Battles().dailyAmount(), 3);
  ann.Battles().UpdateBattleListOnResponse({{.battleId = 1, .gameId = missing.game_id}});
  EXPECT_TRUE(ann.Battles().battlesList().empty());
}

TEST_F(SocialServicesTest, APlayOnTakesTheLostRoundBackAndOnlyTheWinIsReported) {
  const int cash = ann.Hub().UserData().cash;
  ann.Battles().StartGameBattle(bob.Id(), kGame);
  ann.Battles().EndGameBattle(bob.Id(), false, 1, 0);
  ann.Battles().UsePlayOn(bob.Id(), false);
  EXPECT_LT(ann.Hub().UserData().cash, cash);
  ann.Battles().EndGameBattle(bob.Id(), true, 1, 0);

  // The loss was never queued, because the play-on came before any QuitGame.
  ASSERT_EQ(ann.Queued().size(), 1u);
  const auto report = FromJson<RunningBattleDto>(ann.Queued()[0].data).value();
  EXPECT_EQ(report.userResult, BATTLE_RESULT::WIN);
  EXPECT_EQ(report.tokenBalance, 2);
}

TEST_F(SocialServicesTest, BadDataAndUnknownIdsAreHarmless) {
  backend.Reply("/social", R"({"battles_list": [{"battle_id": 1, "game_id": 99}]})");
  ann.Sync();
  // The reply has no friends list at all, which must not be taken for an empty one.
  EXPECT_TRUE(ann.Friends().GetFriendByUserId(bob.Id()));
  EXPECT_TRUE(ann.Battles().battlesList().empty());

  EXPECT_FALSE(ann.Battles().StartGameBattle(12345, kGame));
  EXPECT_FALSE(ann.Battles().EndGameBattle(12345, true, 1, 0));
  ann.Battles().UsePlayOn(12345, false);
  ann.Battles().QuitGame(12345);
  ann.Battles().DeclineBattle(12345);
  EXPECT_TRUE(ann.Queued().empty());

  for (const char* key : {"friends_system", "gift_system", "battle_system", "action_queue"}) {
    ann.Prefs().SetString(key, "{oops");
  }
  // None of the four saved texts parses, so the restart falls back to a fresh day: four gifts and
  // three free challenges.
  ann.Restart();
  EXPECT_EQ(ann.Gifts().GiftsAmountLeft(), 4);
  EXPECT_EQ(ann.Battles().dailyAmount(), 3);
}

}  // namespace
}  // namespace mm
