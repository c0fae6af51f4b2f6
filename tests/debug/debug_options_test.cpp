/*
 * Checks the debug menu's options by their labels, as the menu would use them: read a number,
 * write one or run an action. The fixture looks an option up in the registry and the tests compare
 * its effect with the profile, the stored preferences or the running level. Two plain tests cover
 * the rounding of numbers and the names of reward types without starting a game.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "debug/debug_options.h"
#include "games/connect_dots/level_master.h"
#include "kit/options/debug_option.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "tests/support/home_player.h"

namespace mm {
namespace {

class DebugOptionsTest : public testing::Test {
 protected:
  DebugOptionsTest() : game({.platform = {.debug = true}}) {}

  // The result points into _options, which the next call replaces, so use it before looking up
  // another. An unknown label throws, so a renamed option fails its test.
  const DebugOption& Option(const std::string& label) {
    _options = game.Get<OptionsRegistry>().AllOptions();
    const auto found = std::ranges::find(_options, label, &DebugOption::label);
    if (found == _options.end()) throw std::runtime_error("no option " + label);
    return *found;
  }
  float Read(const std::string& label) { return Option(label).readNumber(); }
  void Write(const std::string& label, float value) { WriteNumber(Option(label), value); }
  void Run(const std::string& label) { Option(label).action(); }
  DataManager& Data() { return game.Get<DataManager>(); }

  Harness game;

 private:
  std::vector<DebugOption> _options;
};

// Fractions are cut, not rounded down: -3.7 becomes -3, where a floor would give -4. A bounded
// option stops at its ends, so 0 becomes 1 and 501 becomes 500; one without a range takes the
// number as it is.
TEST(DebugOption, NumbersAreKeptInTheirRangeAndTruncatedTowardZero) {
  const DebugOption cards{.kind = OptionKind::Number, .range = std::pair{1.f, 500.f}};
  const DebugOption free{.kind = OptionKind::Number};
  const std::tuple<const DebugOption*, float, int> cases[] = {
      {&cards, 12.9f, 12}, {&cards, 0, 1},     {&cards, 501, 500},
      {&cards, 1, 1},      {&free, -3.7f, -3}, {&free, 7.99f, 7}};
  for (const auto& [option, value, written] : cases)
    EXPECT_EQ(NumberToWrite(*option, value), written) << value;
}

TEST(DebugOption, RewardTypesReadByNameAndAnyOtherAsUnknown) {
  EXPECT_EQ(DebugOptions::RewardTypeName(1), "Cash");
  EXPECT_EQ(DebugOptions::RewardTypeName(7), "Unlimited Cards");
  // 0 and 8 lie just outside the named types at either end.
  for (const int other : {0, 8, -1})
    EXPECT_EQ(DebugOptions::RewardTypeName(other), "Unknown");
}

TEST_F(DebugOptionsTest, ValuesChangeWhatTheServicesSayAndReadBackLive) {
  StartOnHome(game);
  Write("Cash", 777.6f);
  EXPECT_EQ(Data().UserData().cash, 777);
  Write("Cards", 900);
  EXPECT_EQ(Data().UserData().cards, 500);
  Write("Current User Scene", 20);
  EXPECT_EQ(game.Prefs().GetInt("current_scene"), 14);
  // The stars change behind the option's back, so a value remembered by the option would show
  // here.
  Data().addStars(4);
  EXPECT_EQ(Read("Stars"), static_cast<float>(Data().UserData().stars));
  game.Prefs().DeleteKey("fail_level_do_over");
  EXPECT_EQ(Read("Fail Level Group"), 1) << "no group stored";
  game.Prefs().SetInt("fail_level_do_over", -1);
  EXPECT_EQ(Read("Fail Level Group"), 1);
  game.Prefs().SetInt("fail_level_do_over", 2);
  // A stored 2 reads as group 0, while -1 reads like a missing key, as 1.
  EXPECT_EQ(Read("Fail Level Group"), 0);
}

TEST_F(DebugOptionsTest, ManyDiscoBallsUnlockEverySkippedFeatureInTheTablesOrder) {
  StartOnHome(game);
  std::vector<FEATURES> unlocked;
  // Subscribed before the write, because the unlocks are announced while the balance changes.
  Data().OnNewFeatureUnlocked.Subscribe(Data(),
                                        [&](FEATURES feature) { unlocked.push_back(feature); });
  // One write jumps over many levels at once; the features of the skipped rows must all be
  // announced, not just the last one's.
  Write("Discoballs", 5000);
  const ProgressionManager& progression = *Data().progressionManager;
  std::vector<FEATURES> expected;
  for (const ProgressionLevel& row : progression.ProgressionTable()) {
    // Rows without a feature are left out, as are rows at or above the level reached. The table's
    // order is kept, so the comparison below checks order too.
    if (row.unlockFeatureId != kNoFeature && row.level < Data().UserData().currentLevel)
      expected.push_back(static_cast<FEATURES>(row.unlockFeatureId));
  }
  // Keeps the comparison from passing on a list that is nearly empty.
  ASSERT_GT(expected.size(), 3u);
  EXPECT_EQ(unlocked, expected);
  for (const FEATURES feature : expected)
    EXPECT_TRUE(progression.IsFeatureUnlocked(feature));
}

TEST_F(DebugOptionsTest, BoardAndDailyOptionsWithoutTheirServicesDoNothing) {
  StartOnHome(game);
  // The premise of the test: a fresh home has neither service, so each option below meets a null
  // one.
  ASSERT_FALSE(Data().boardService);
  ASSERT_FALSE(Data().dailyChallengeManager);
  Write("Dice Sides", 4);
  Write("Switch Board Data", 2);
  Run("Use Board Dash");
  Write("Board Sport Id", 9);
  // With no board the reads fall back to fixed values, whatever was written before.
  EXPECT_EQ(Read("Dice Sides"), -1);
  EXPECT_EQ(Read("Switch Board Data"), 0);
  EXPECT_EQ(Data().UserData().currentBoardSpot, 9) << "the spot itself is the profile's";
  for (const char* action :
       {"Reset DailyChallenge", "Change Streak Rewards", "Set WeekStreak To Last Day"})
    Run(action);
  EXPECT_EQ(Option("Display Daily Reward").readText(), "Unknown");
  // The daily actions must not leave a stored challenge behind either.
  EXPECT_FALSE(game.Prefs().HasKey(DailyChallengeManager::kChallengeKey));
}

TEST_F(DebugOptionsTest, TheAccountAgeShiftMovesTheStartDateBackAWeek) {
  StartOnHome(game);
  const auto before = DateTime::Parse(game.Prefs().GetString("start_date")).value();
  Run("Set Create Date To A Week Ago");
  game.Wait(2);
  const auto after = DateTime::Parse(game.Prefs().GetString("start_date")).value();
  // Subtracting dates gives seconds, here 604800. The exact match shows that the stored date
  // itself was shifted, not set to a week before the present.
  EXPECT_EQ(before - after, 7 * 24 * 3600.0);
}

TEST_F(DebugOptionsTest, TheLevelsGoalsAndMovesReadMinusOneUntilALevelRunsThenChangeIt) {
  StartOnHome(game);
  EXPECT_EQ(Read("Goal #1"), -1);
  EXPECT_EQ(Read("Moves"), -1);
  // Written with no level running, which must be harmless.
  Write("Moves", 5);
  game.Tap("DebugButton");
  game.Tap("AllGamesButton");
  game.Tap("Game8");
  // The level master can exist before its level does, so both are awaited before the reference is
  // taken.
  ASSERT_TRUE(game.WaitFor([&] {
    const auto master = game.Find<connect_dots::DuvireDizo_LevelMaster>();
    return master && master->HasLevel();
  }));
  auto& master = *game.Find<connect_dots::DuvireDizo_LevelMaster>();
  Write("Moves", 120);
  // 120 is held at the option's upper end, 99.
  EXPECT_EQ(master.movesRemaining, 99);
  Write("Goal #1", 3);
  EXPECT_EQ(master.goalsRemaining.at(0).GoalCount, 3);
  EXPECT_EQ(Read("Goal #1"), 3);
}

}  // namespace
}  // namespace mm
