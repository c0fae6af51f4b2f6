/*
 * Checks the ways a gift reaches the player on the home: a bare Gift, the gift for an app update,
 * an event popup with an ad offer, and the daily challenge reward. Several tests write stored
 * preferences and restart the app, since the launch acts on them. Cash is compared before and
 * after, to tell announcing a claim from paying it.
 */
#include "home/gift/gift.h"

#include "home/gift/gift_scene.h"
#include "hosting/flow/game_manager.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "tests/home/home_fixture.h"
#include "tools/drive/level_setups.h"

namespace mm {
namespace {

class Gifts : public HomeFixture {
 protected:
  void Restart() {
    game.Restart();
    ASSERT_TRUE(UntilHomeIsFree(game));
  }
  // Stores a challenge already won, dated now by the game's own clock and not marked as claimed,
  // then restarts so that the app loads it.
  void WinDailyChallengeFor(const DailyChallengeReward& reward) {
    const DateTime now = game.System().clock.Now();
    const DailyChallengeDto won{.status = DAILY_CHALLENGE_STATUS::WIN,
                                .endDate = now,
                                .startDate = now,
                                .dailyReward = {reward}};
    game.Prefs().SetString(DailyChallengeManager::kChallengeKey, ToJson(won));
    Restart();
  }
};

TEST_F(Gifts, AGiftWaitsForItsOpeningAndCreditsNothingItself) {
  Start();
  const int cash = Data().UserData().cash;
  int claims = 0;
  auto& gift = Hub().Add<Gift>();
  gift.GiftClaimed.Subscribe(Home(), [&] { ++claims; });
  gift.SetGiftData(3);
  // One tap and five seconds bring no claim. After two more taps the claim comes between 3.8 and
  // 4.5 seconds later, so the opening has to play out first.
  game.Wait(4);
  game.Tap(Vec2(0, 0));
  game.Wait(5);
  EXPECT_EQ(claims, 0);
  game.Tap(Vec2(0, 0));
  game.Tap(Vec2(0, 0));
  game.Wait(3.8f);
  EXPECT_EQ(claims, 0);
  game.Wait(0.7f);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(Data().UserData().cash, cash);
}

TEST_F(Gifts, AnUpdateIsGreetedWithOneGiftEver) {
  Start();
  const int cash = Data().UserData().cash;
  const int giftCash = Data().getGiftBoxById(game.Prefs().GetInt("default_gift_id")).cash;
  // A stored version unlike the running one makes the next launch an update. The second time the
  // gift has been claimed already, so the home must come free with no claim tapped, and the cash
  // grows by one gift only.
  game.Prefs().SetString("app_version", "0.001");
  game.Restart();
  game.Tap("\"Claim\"");
  game.Tap("ClaimGiftButton");
  EXPECT_TRUE(UntilHomeIsFree(game));
  game.Prefs().SetString("app_version", "0.002");
  game.Restart();
  EXPECT_TRUE(UntilHomeIsFree(game));
  EXPECT_EQ(Data().UserData().cash, cash + giftCash);
}

TEST_F(Gifts, AnUpdateClearsTheFailCounters) {
  Start();
  std::vector<Game> games = game.Get<GameManager>().getAllGames();
  // Failures are recorded both on the game and as an id in the preferences, so both are set to
  // give the update something to clear.
  games.at(0).fail_counter = 3;
  game.Get<GameManager>().setUserGames(games);
  game.Prefs().SetInt("failed_game_id", games[0].game_id);
  game.Prefs().SetInt("MajorUpdates", 1);
  game.Prefs().SetString("app_version", "0.001");
  Restart();
  EXPECT_EQ(game.Get<GameManager>().getAllGames().at(0).fail_counter, 0);
  EXPECT_EQ(game.Prefs().GetInt("failed_game_id"), -1);
}

TEST_F(Gifts, OnlyACompletedAdPaysTheCashASecondTime) {
  constexpr int kGiftId = 2;
  Start();
  // Ads are offered from the second launch on.
  game.Wait(8);
  Restart();
  game.Wait(40);
  // The cancelled ad comes first and adds nothing, even after the claim tap. The completed one
  // adds the gift's cash and needs no claim tap. Cash is read anew each round, so the rounds do
  // not mix.
  for (const bool completes : {false, true}) {
    const int cash = Data().UserData().cash;
    Queue().AskShowPopup("EventGiftScene",
                         {&Home(), [&] { game.Find<EventGiftScene>()->SetGift(kGiftId); }});
    game.Tap("GiftAdButton");
    game.Tap(completes ? "TestWatch" : "TestCancel");
    if (!completes) game.Tap("ClaimGiftButton");
    EXPECT_TRUE(UntilHomeIsFree(game));
    EXPECT_EQ(Data().UserData().cash - cash, completes ? Data().getGiftBoxById(kGiftId).cash : 0);
    game.Wait(40);
  }
}

TEST_F(Gifts, TheDailyGiftShowsItsRewardAndIsClaimedAtTheTap) {
  using namespace DAILY_CHALLENGE_REWARD;
  // Timed rewards hold seconds and show whole minutes: 600 gives 10m, 930 gives 15m with the odd
  // 30 seconds dropped, and 3600 stays 60m.
  const struct {
    DailyChallengeReward reward;
    const char* caption;
  } cases[] = {{{.type = CASH, .amount = 250}, "\"250\""},
               {{.type = CARD, .source = 2, .amount = 3}, "\"X3\""},
               {{.type = CASH_MULTIPLIER, .amount = 600}, "\"Unlimited 10m\""},
               {{.type = UNLIMITED_BOOSTER, .source = 1, .amount = 930}, "\"Unlimited 15m\""},
               {{.type = UNLIMITED_CARDS, .amount = 3600}, "\"Unlimited 60m\""}};
  Start();
  SkipAheadTo(game, 100);
  for (const auto& each : cases) {
    WinDailyChallengeFor(each.reward);
    const Ref<Gift> gift = Hub().Add<Gift>();
    // The handler destroys the gift, so finding it gone straight after the tap, with no wait
    // between, proves that the claim is made at the tap.
    gift->GiftClaimed.Subscribe(Home(), [&] { gift->Destroy(); });
    gift->SetGiftData(Gift::DC_GIFT);
    game.Until(std::string("Gift/") + each.caption);
    game.Tap("ClaimGiftButton");
    EXPECT_FALSE(gift.IsAlive());
    EXPECT_TRUE(Data().dailyChallengeManager->GetCurrentDailyChallenge().GetIsClaimedReward());
    game.Wait(4);
    EXPECT_TRUE(UntilHomeIsFree(game)) << each.caption;
  }
}

}  // namespace
}  // namespace mm
