/*
 * Plays levels in the hosting app, wins them, and compares what the screens show with what is
 * stored. ExpectPays is the shared path for fixed payouts: it reads the balances, opens the quit
 * popup, wins, and checks the popup, the reward screen and the preferences against one amount.
 * Tests choose the card and the level number before the level starts. Where the difficulty is
 * drawn at random, whole levels are repeated until a draw other than the plain one has been
 * checked.
 */
#include <fmt/format.h>

#include "core/data/reward_timers.h"
#include "hosting/success/level_success_scene_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "tests/hosting/hosting_test.h"

namespace mm {
namespace {

class Winning : public HostingTest {
 protected:
  using HostingTest::HostingTest;

  // Wins a level and expects that amount on the quit popup, on the reward screen and in the store.
  void ExpectPays(int amount) {
    // Balances are read before the level starts, so the checks compare differences: with 3 stars
    // stored and a payout of 4, the store must hold 7 afterwards.
    const int stars = app.Prefs().GetInt("stars");
    const int discoballs = app.Prefs().GetInt("discoballs");
    StartLevel();
    app.Tap("LevelSettings");
    app.Wait(1);
    app.Tap("LeaveButton");
    EXPECT_EQ(TextOf("StarsAtStake"), std::to_string(amount));
    EXPECT_EQ(TextOf("DiscoBallsAtStake"), std::to_string(amount));
    Win();
    app.Until("ClaimRewards");
    EXPECT_EQ(TextOf("StarsWon"), fmt::format("+{}", amount));
    EXPECT_EQ(TextOf("DiscoBallsWon"), fmt::format("+{}", amount));
    EXPECT_EQ(app.Prefs().GetInt("stars"), stars + amount);
    EXPECT_EQ(app.Prefs().GetInt("discoballs"), discoballs + amount);
    Claim();
  }
};

struct Tier {
  CARD_TYPE type;
  int factor;
};

struct Difficulty {
  int gldLevel;
  int multiplier;
};

class EveryTierAndDifficulty : public Winning,
                               public testing::WithParamInterface<std::tuple<Tier, Difficulty>> {};

TEST_P(EveryTierAndDifficulty, ShowsWhatItStores) {
  const auto [tier, difficulty] = GetParam();
  Hub().addCard(tier.type, 1);
  Hub().SetCurrentCardType(tier.type);
  script.gldLevel = difficulty.gldLevel;
  ExpectPays(tier.factor * difficulty.multiplier);
}

// Combine makes twelve cases whose factors multiply, from 1 x 1 = 1 for a regular card at level 2
// up to 5 x 3 = 15 for a diamond card at level 20.
INSTANTIATE_TEST_SUITE_P(
    Winning, EveryTierAndDifficulty,
    testing::Combine(testing::Values(Tier{CARD_TYPE::REGULAR, 1}, Tier{CARD_TYPE::SILVER, 2},
                                     Tier{CARD_TYPE::GOLD, 3}, Tier{CARD_TYPE::DIAMOND, 5}),
                     testing::Values(Difficulty{2, 1}, Difficulty{15, 2}, Difficulty{20, 3})));

TEST_F(Winning, AdvancesTheLevelReturnsTheCardAndEndsAtHome) {
  StartLevel();
  const int cards = User().cards;
  Win();
  // The repeated win must add nothing: the checks below expect one star, one returned card and an
  // advance to level 2.
  Win();
  Claim();
  ExpectHome();
  EXPECT_EQ(User().stars, 1);
  EXPECT_EQ(User().cards, cards + 1);
  EXPECT_EQ(Games().getGameById(game_id::kBlockPlacement)->level, 2);
}

TEST_F(Winning, TheDoubleRewardsTimerIsCredited) {
  Hub().rewardTimersManager->AddRewardsMultiplier(600);
  script.gldLevel = kHardLevel;
  // A hard level pays 2 by itself, and the running timer doubles that to 4.
  ExpectPays(4);
}

TEST_F(Winning, ADrawnDifficultyIsShownAsItWasCredited) {
  script.gldLevel = CONSTS::AUTO_GENERATED_LEVEL;
  // A payout of 1 cannot tell a drawn difficulty from a plain level, so levels are played until
  // one credits another amount. Every round is checked on the way.
  do {
    Launch();
    app.Until("GamesPort");
    const int stars = User().stars;
    Win();
    app.Until("ClaimRewards");
    ASSERT_EQ(TextOf("StarsWon"), fmt::format("+{}", User().stars - stars));
    Claim();
  } while (Games().LastCreditedReward().Amount() == 1);
}

TEST_F(Winning, APressSkipsOnlyAfterTheCheerAndDoesNotClaim) {
  script.gldLevel = kVeryHardLevel;
  StartLevel();
  Win();
  app.Wait(1);
  app.Tap(Vec2(0, 0));
  EXPECT_FALSE(app.Sees("StarsWon"));
  // The tap one second after the win must not skip the cheer, while the tap at about 1.6 s must.
  app.Wait(0.6f);
  app.Tap(Vec2(0, 0));
  app.Wait(1);
  EXPECT_EQ(TextOf("StarsWon"), "+3");
  EXPECT_EQ(TextOf("BonusFactor"), "x3");
  Claim();
}

// The star and the ribbon pop in from nothing a few frames after the scene is built, and no frame
// draws what is scaled to nothing: the frame in which each first showed waited for its pictures.
TEST_F(Winning, TheCheersPicturesAreMadeBeforeItPopsIn) {
  constexpr int kFramesBeforeTheStar = 2;
  app.EnableDrawing();
  StartLevel();
  Win();
  ASSERT_TRUE(app.WaitFor([&] { return app.Find<LevelSuccessSceneManager>().IsAlive(); }));
  app.Wait(kFramesBeforeTheStar * Harness::kFrameSeconds);
  ExpectPicturesMade(*app.Find<LevelSuccessSceneManager>());
}

TEST_F(Winning, EventRewardsBeyondTheSlotsAreLeftOut) {
  StartLevel();
  Win();
  auto& icons =
      const_cast<std::map<std::string, int>&>(app.Get<TournamentManager>().LevelEndIcons());
  // The map is ordered by name, so icon_11 to icon_16 come in order of amount: 14 is the last
  // shown and 15 the first left out.
  for (int amount = 11; amount <= 16; ++amount) {
    icons[fmt::format("icon_{}.png", amount)] = amount;
  }
  app.Until("ClaimRewards");
  EXPECT_TRUE(app.Sees("\"+14\""));
  EXPECT_FALSE(app.Sees("\"+15\""));
  Claim();
}

class WinningOffline : public Winning {
 protected:
  WinningOffline() : Winning(/*offline=*/true) {}
};

TEST_F(WinningOffline, AHardLevelWithoutTheTablePaysAndShowsOne) {
  script.gldLevel = CONSTS::AUTO_GENERATED_LEVEL;
  LEVEL_DIFFICULTY difficulty{};
  do {
    Launch();
    app.Until("GamesPort");
    // The difficulty is noted while the level runs, so that the loop ends only after a harder draw
    // has also paid one star.
    difficulty = Host().Difficulty;
    Win();
    app.Until("ClaimRewards");
    ASSERT_EQ(TextOf("StarsWon"), "+1");
    Claim();
  } while (difficulty == LEVEL_DIFFICULTY::REGULAR);
}

class WinningWithABrokenTree : public Winning, public testing::WithParamInterface<const char*> {
  void SetUp() override {
    // The broken file is mounted before Boot, so it is in place when the app starts.
    app.System().assets.Mount("test", {{"data/EndOfLevelLanguageSequenceTree.json", GetParam()}});
    Boot();
  }
};

TEST_P(WinningWithABrokenTree, StillShowsAndClaimsTheReward) {
  script.gldLevel = kHardLevel;
  ExpectPays(2);
  EXPECT_TRUE(Logged("sequence tree is broken"));
}

// The first text is not JSON at all; the second parses, but must be reported as broken too.
INSTANTIATE_TEST_SUITE_P(
    Winning, WinningWithABrokenTree,
    testing::Values("nonsense",
                    R"({"a": {"Type": "Animation", "Name": "PlayHardLevelAnimation"}})"));

}  // namespace
}  // namespace mm
