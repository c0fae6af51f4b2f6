/*
 * Plays hand-made connect_dots boards through the app's own buttons and checks what the player has
 * stored afterwards. Each test starts from the free home screen that SetUp reaches, deals a board
 * with PressDeck, and leaves it by a win, a loss or a quit. The goal steers the bot: 5 reds in 30
 * moves are there to be won, while 900 keep a level from being won. Balances are read before the
 * deck is pressed and compared after the level.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "hosting/flow/boosters.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/records/game_id.h"
#include "tests/support/home_player.h"
#include "tools/drive/journey.h"
#include "tools/drive/level_player.h"
#include "tools/drive/level_setups.h"

namespace mm {
namespace {

constexpr int kRegularLevel = 8;
constexpr int kHardLevel = 15;
constexpr int kVeryHardLevel = 20;

// Every way out of a real level, from a press on the deck back to the home screen.
class LevelFlowTest : public testing::Test {
 protected:
  void SetUp() override {
    StartOnHome(game);
    // Rewarded ads come with the second session.
    game.Restart();
    // A fatal failure here keeps the test's body from running, so each test can count on a free
    // home.
    ASSERT_TRUE(UntilHomeIsFree(game));
  }

  // Deals that level on a plain board, whose goal and moves decide how the bot's game ends.
  void PressDeck(int level, int goal, int moves) {
    // fmt turns each doubled brace into a single one; the two bare pairs take the moves first and
    // then the goal, the reverse of the parameters' order.
    const std::string file = fmt::format(
        R"({{"colorsToUse": ["Red", "Blue", "Yellow"], "levelMoves": {},
            "levelGoals": [{{"tile": "Red", "count": {}}}],
            "gldTilemap": {{"board": ["oooooo", "oooooo", "oooooo", "oooooo", "oooooo"]}}}})",
        moves, goal);
    // The number is padded to three digits, so level 8 is mounted as 008.json, and this is done
    // before the level is dealt.
    game.System().assets.Mount("level",
                               {{fmt::format("data/levels/connect_dots/{:03}.json", level), file}});
    DealLevel(game, game_id::kConnectDots, level);
    game.Tap("PlayDeck");
  }

  // The board is the same for each level number, so only the number brings in the difficulty. A
  // failed assertion ends this helper, not the test that called it.
  void WinALevel(int level = kRegularLevel) {
    PressDeck(level, 5, 30);
    ASSERT_TRUE(PlayLevel(game));
  }

  void ExpectBackHome() {
    PlayJourney(game, 0);
    EXPECT_TRUE(UntilHomeIsFree(game));
  }

  // Returns straight after the last press; the callers wait for the home screen themselves.
  void Leave() {
    game.Tap("LevelSettings");
    game.Wait(1);
    game.Tap("LeaveButton");
    game.Tap("QuitLevelButton");
  }

  // Reads the stored preferences, so a check on it also covers that the value was saved.
  int Stored(const char* key) { return game.Prefs().GetInt(key); }
  int MovesLeft() { return game.Find<GamesHUDManager>()->GetMovesData(); }

  Harness game;
};

TEST_F(LevelFlowTest, ALossIsPlayedOnForCashThenForAnAdAndThenGivenUp) {
  const int cash = Stored("cash");
  // The board holds 30 tiles, so the 1 + 5 + 3 moves of this test fall far short of 900 reds, and
  // each round is lost.
  PressDeck(kRegularLevel, 900, 1);
  ASSERT_FALSE(PlayLevel(game));
  game.Until("PlayOn/\"200\"");
  game.Tap("PlayOn");
  WaitUntilLevelRuns(game);
  EXPECT_EQ(MovesLeft(), 5);

  ASSERT_FALSE(PlayLevel(game));
  game.Tap("DeclinePlayOn");
  game.Tap("WatchAd");
  game.Tap("TestWatch");
  WaitUntilLevelRuns(game);
  EXPECT_EQ(MovesLeft(), 3);

  ASSERT_FALSE(PlayLevel(game));
  game.Tap("DeclinePlayOn");
  game.Tap("GiveUp");
  EXPECT_TRUE(UntilHomeIsFree(game));
  // Only the first play-on costs cash. With the button below showing 300, the player must have
  // begun with 500.
  EXPECT_EQ(Stored("cash"), cash - 200);
  game.Until("CashButton/\"300\"");
}

TEST_F(LevelFlowTest, AQuitCostsTheCard) {
  const int cards = Stored("cards");
  PressDeck(kRegularLevel, 900, 30);
  WaitUntilLevelRuns(game);
  Leave();
  EXPECT_TRUE(UntilHomeIsFree(game));
  EXPECT_EQ(Stored("cards"), cards - 1);
}

TEST_F(LevelFlowTest, ABoosterIsUnlockedTriedBoughtAndUsed) {
  const auto shaker = [&] { return game.Get<Boosters>().FindBooster(PlatformGames::Shuffle); };
  // Starting from none makes the counts below exact: 1 after the purchase, 0 after the use.
  shaker()->amount = 0;
  while (shaker()->status == BOOSTER_STATUS::LOCKED) {
    WinALevel(kHardLevel);
    ExpectBackHome();
  }

  PressDeck(kRegularLevel, 900, 30);
  game.Tap("TryBooster");
  game.Tap("UseBooster");
  game.Wait(4);
  Leave();
  ExpectBackHome();

  // Read only now, since the wins and the trial above may have changed the cash.
  const int cash = Stored("cash");
  PressDeck(kRegularLevel, 5, 30);
  WaitUntilLevelRuns(game);
  game.Tap("Booster1");
  game.Tap("BuyBooster");
  EXPECT_EQ(Stored("cash"), cash - shaker()->cost);
  EXPECT_EQ(shaker()->amount, 1);
  game.Wait(1);
  game.Tap("Booster1");
  game.Tap("UseBooster");
  EXPECT_EQ(shaker()->amount, 0);
  EXPECT_TRUE(PlayLevel(game));
  ExpectBackHome();
}

TEST_F(LevelFlowTest, EveryTierAndDifficultyPaysWhatItShows) {
  const std::pair<CARD_TYPE, int> tiers[] = {{CARD_TYPE::REGULAR, 1},
                                             {CARD_TYPE::SILVER, 2},
                                             {CARD_TYPE::GOLD, 3},
                                             {CARD_TYPE::DIAMOND, 5}};
  const std::pair<int, int> levels[] = {{kRegularLevel, 1}, {kHardLevel, 2}, {kVeryHardLevel, 3}};
  auto& hub = game.Get<DataManager>();
  for (const auto& [tier, factor] : tiers) {
    for (const auto& [level, multiplier] : levels) {
      hub.addCard(tier, 1);
      hub.SetCurrentCardType(tier);
      // Read anew in each round: the stars were set to 0 at the end of the last one, while the
      // disco balls go on adding up.
      const int stars = Stored("stars");
      const int discoballs = Stored("discoballs");
      WinALevel(level);
      game.Until("ClaimRewards");
      // A diamond card on the very hard level gives 5 * 3 = 15, shown as "+15".
      const int amount = factor * multiplier;
      EXPECT_EQ(game.Until("StarsWon").ShownText(), fmt::format("+{}", amount));
      EXPECT_EQ(game.Until("DiscoBallsWon").ShownText(), fmt::format("+{}", amount));
      // The reward is already stored while the claim button still waits to be pressed.
      EXPECT_EQ(Stored("stars"), stars + amount);
      EXPECT_EQ(Stored("discoballs"), discoballs + amount);
      // Spent on tasks, these stars would lead off into the parties' own flows.
      hub.setStars(0);
      ExpectBackHome();
    }
  }
}

}  // namespace
}  // namespace mm
