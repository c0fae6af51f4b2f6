/*
 * Checks which game and level the game manager deals next, and how wins, losses, claims and
 * booster unlocks change that choice. The state lives in preferences such as available_games,
 * next_game_stack and failed_game_id, which the tests write directly to set up a case. Deal asks
 * for a new card, while WinDealt ends the current one with a win, after which Dealt already shows
 * the next. A game dealt but not won counts as unfinished and influences the following draw.
 */
#include <set>

#include "core/settings/settings_manager.h"
#include "hosting/flow/wexa_main.h"
#include "tests/hosting/hosting_test.h"

namespace mm {
namespace {

class Dealing : public HostingTest {
 protected:
  void SetUp() override {
    Boot();
    app.Prefs().SetString("available_games", "[8, 3, 4]");
    // With -1 the do-over rule is off, so a lost game is not simply dealt again. The test of that
    // rule sets it back to 0.
    Games().SetFailLevelDoOver(-1);
  }

  int Dealt() const { return Games().gameCard().game.game_id; }
  int Deal() {
    Games().CreateNextGameData();
    return Dealt();
  }
  void WinDealt() { Games().EndLevel(Dealt(), 1, true, 1, 1, 0); }
  int Limit() const { return app.Get<SettingsManager>().GetUserSettings().fail_counter_limit; }
};

// Five places filled from two games give 1, 2, 2, 1, 1. Neither game is in the available list, so
// these deals can only come from the stack. The waiting booster game does not jump the queue, and
// its key is gone by the end.
TEST_F(Dealing, TheStackComesFirstInItsOrder) {
  Games().AddToGameStack({1, 2}, 5);
  EXPECT_EQ(app.Prefs().GetString("next_game_stack"), "[1,2,2,1,1]");
  app.Prefs().SetInt("next_booster_game_id", 3);
  for (const int expected : {1, 2, 2, 1, 1}) {
    EXPECT_EQ(Deal(), expected);
  }
  EXPECT_FALSE(app.Prefs().HasKey("next_booster_game_id"));
}

TEST_F(Dealing, TheDrawLeavesOutTheUnfinishedGameAndAThirdRepeat) {
  std::set<int> seen;
  for (int deal = 0; deal < 30; ++deal) {
    const int before = Dealt();
    EXPECT_NE(Deal(), before);
    seen.insert(Dealt());
  }
  EXPECT_EQ(seen, (std::set{3, 4, 8}));

  for (int round = 0; round < 10; ++round) {
    Games().AddToGameStack({4}, 2);
    Deal();
    Deal();
    // Clearing the unfinished game leaves the repeat rule as the only reason why 4 cannot come a
    // third time.
    app.Prefs().SetInt("failed_game_id", -1);
    EXPECT_NE(Deal(), 4);
  }
}

// The first Limit() deals stay on level 1. The next one moves to level 2 and starts its fail
// counter again at 0.
TEST_F(Dealing, ALevelDealtTooOftenIsSkipped) {
  Games().AddToGameStack({2}, Limit() + 1);
  for (int deal = 0; deal < Limit(); ++deal) {
    Deal();
    EXPECT_EQ(Games().gameCard().game.level, 1);
  }
  Deal();
  EXPECT_EQ(Games().gameCard().game.level, 2);
  EXPECT_EQ(Games().gameCard().game.fail_counter, 0);
}

TEST_F(Dealing, TheDoOverRuleRepeatsALostGameUpToTheLimit) {
  Games().SetFailLevelDoOver(0);
  const int lost = Dealt();
  // Starts 1 to Limit() - 1 each bring the lost game back. After the last start only the setting
  // itself is checked, which must still be 0.
  for (int start = 1; start < Limit(); ++start) {
    Games().StartGame({.type = 1}, true);
    EXPECT_EQ(Deal(), lost);
  }
  Games().StartGame({.type = 1}, true);
  Deal();
  EXPECT_EQ(Games().FailLevelDoOver(), 0);
}

// The claimed game is dealt at once and again after a win. A second claim finds nothing.
TEST_F(Dealing, AClaimedGameIsDealtTwice) {
  app.Prefs().SetString("available_games", "[3]");
  ASSERT_TRUE(Hub().isNewGameAvailable());
  app.Prefs().SetInt("failed_game_id", 3);
  const int claimed = Hub().claimNewGame().value().game_id;
  EXPECT_EQ(Dealt(), claimed);
  WinDealt();
  EXPECT_EQ(Dealt(), claimed);
  EXPECT_FALSE(Hub().claimNewGame());
}

TEST_F(Dealing, OneBoosterUnlocksPerWinAndBringsAGameThatOffersIt) {
  app.Prefs().SetString("available_games", "[4, 8]");
  // The discoballs reach the mark for Remove, but a win unlocks one booster at a time, so Shuffle
  // comes first and Remove stays locked until the second win.
  User().discoballs = BoosterRow(PlatformGames::Remove).unlock_at;
  WinDealt();
  EXPECT_EQ(BoosterRow(PlatformGames::Shuffle).status, BOOSTER_STATUS::ON_BOARDING);
  EXPECT_EQ(BoosterRow(PlatformGames::Remove).status, BOOSTER_STATUS::LOCKED);
  EXPECT_EQ(Dealt(), game_id::kConnectDots);
  WinDealt();
  EXPECT_EQ(BoosterRow(PlatformGames::Remove).status, BOOSTER_STATUS::ON_BOARDING);
}

// An unknown id adds nothing, costs nothing and is logged. Game 8 gets the same Rotate description
// as game 3.
TEST_F(Dealing, UnknownBoostersAndMissingTextsAreHarmless) {
  const int cash = User().cash;
  EXPECT_EQ(Games().addBooster(77, 3), 0);
  Games().buyBooster(77);
  EXPECT_EQ(User().cash, cash);
  EXPECT_TRUE(Logged("unknown booster 77"));

  const std::string text = Games().getGameBoosterById(PlatformGames::Rotate, 3)->description;
  EXPECT_NE(text, "");
  EXPECT_EQ(Games().getGameBoosterById(PlatformGames::Rotate, 8)->description, text);
}

// The first query fixes the difficulty for the current play, so asking about level 2 afterwards
// still answers HARD. Starting the game ends that hold, and level 2 is REGULAR again. The order of
// these calls is therefore part of the test.
TEST_F(Dealing, ADifficultyHoldsForOnePlayButIsNotInheritedByTheNext) {
  const int game = Dealt();
  EXPECT_EQ(Hub().GetCurrentLevelDifficulty(game, kHardLevel, false), LEVEL_DIFFICULTY::HARD);
  EXPECT_EQ(Hub().GetCurrentLevelDifficulty(game, 2, false), LEVEL_DIFFICULTY::HARD);
  Games().StartGame({.type = 1}, true);
  EXPECT_EQ(Hub().GetCurrentLevelDifficulty(game, 2, false), LEVEL_DIFFICULTY::REGULAR);
  Games().StartSocialBattle();
  EXPECT_EQ(Hub().GetStarsByLevelDifficulty(game, kVeryHardLevel), 3);
}

TEST(Ordinals, FollowEnglish) {
  // Numbers ending in 11 to 13 take "th" whatever their last digit, as in 112, while 21, 42 and
  // 103 follow the last digit.
  const std::pair<int, const char*> cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},
                                               {11, "th"}, {13, "th"}, {21, "st"}, {112, "th"},
                                               {0, "th"},  {42, "nd"}, {103, "rd"}};
  for (const auto& [rank, suffix] : cases) {
    EXPECT_EQ(WexaMain::GetSuffixStringByRank(rank), suffix) << rank;
  }
}

}  // namespace
}  // namespace mm
