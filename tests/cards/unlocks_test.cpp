/*
 * Plays through the moments at which a win unlocks something: a cash prize, a card tier or the
 * next game. Helpers save a state just short of the threshold and restart, because the app has to
 * launch with that state; one won level then crosses it. The tests carry on by tapping through the
 * claim and the introduction, and check both the balances and that the home is free again.
 */
#include "cards/next_game/next_game_slider_manager.h"
#include "cards/progression/progression_manager.h"
#include "cards/tiers/card_manager.h"
#include "core/settings/settings_manager.h"
#include "home/widgets/progression_slider.h"
#include "hosting/flow/platform_games.h"
#include "tests/cards/home_fixture.h"
#include "tools/drive/journey.h"
#include "tools/drive/level_player.h"

namespace mm {
namespace {

class Unlocks : public HomeFixture {
 protected:
  // One disco ball short of completing that level.
  void StartAtEndOf(int level) {
    StartWith(5);
    // Rows count from 0, so at(level) is the row of the next level; less one, a single ball is
    // missing.
    Hub().setDiscoballs(Hub().progressionManager->ProgressionTable().at(level).discoballs - 1);
    Hub().progressionManager->LoadNewDataForFeature(&User());
    app.Restart();
    ASSERT_TRUE(UntilHomeIsFree(app));
  }
  void StartWithSecondGameAt(int discoballs) {
    StartWith(5);
    // Replaces the game ladder with two rungs, game 8 from the start and game 4 at the given
    // count. It is read at launch, hence the restart.
    app.Prefs().SetString("cards_progression",
                          R"([{"completed_amount": 0, "games": [8]}, {"completed_amount": )" +
                              std::to_string(discoballs) + R"(, "games": [4]}])");
    app.Restart();
    app.Until("NextGameButton");
  }
  // Stops after the level's own reward. A level-up prize is still unclaimed, so tests can look at
  // balances in between.
  void WinALevel() {
    UntilHomeIsFree(app);
    app.Tap("PlayDeck");
    WaitUntilLevelRuns(app);
    app.Get<PlatformGames>().EndLevel(true, 0, 1, FailMode::OutOfMoves);
    app.Tap("ClaimRewards");
  }
  ProgressionSlider& NextGameBar() const { return *app.Find<ProgressionSlider>(); }
};

TEST_F(Unlocks, ACashLevelPaysItsPrizeOnce) {
  StartAtEndOf(3);
  WinALevel();
  // Read after the level's reward and before the prize, so the difference is the prize alone.
  const int cash = User().cash;
  app.Tap("ClaimLevelUp");
  EXPECT_TRUE(Settles());
  EXPECT_EQ(User().cash, cash + 1000);
  EXPECT_TRUE(app.Sees("PlayerLevel/\"4\""));
}

TEST_F(Unlocks, TheSilverLevelGivesACardAndIntroducesTheTierButton) {
  StartAtEndOf(5);
  app.Until("PlayDeck");
  EXPECT_FALSE(app.Sees("TierButton"));
  WinALevel();
  app.Tap("ClaimLevelUp");
  app.Until("Hand");
  app.Tap("TierButton");
  // Taps another tier during the introduction; silver must still be the one that is confirmed.
  app.Tap("Tier3");
  app.Tap("ConfirmTier");
  EXPECT_TRUE(Settles());
  EXPECT_EQ(User().currentCardId, 2);

  const int discoballs = User().discoballs;
  const int cash = User().cash;
  app.Tap("PlayDeck");
  // The silver card from the prize pays for this play: cash is unchanged and the silver count
  // drops to 0.
  EXPECT_EQ(User().cash, cash);
  EXPECT_EQ(app.Get<CardManager>().GetCardByType(2)->amount, 0);
  WaitUntilLevelRuns(app);
  app.Get<PlatformGames>().EndLevel(true, 0, 1, FailMode::OutOfMoves);
  // A win on the silver tier adds two disco balls.
  EXPECT_EQ(User().discoballs, discoballs + 2);
}

TEST_F(Unlocks, TheGoldLevelOpensThePopupByItselfWithGoldSelected) {
  StartAtEndOf(11);
  WinALevel();
  app.Tap("ClaimLevelUp");
  app.Until("\"Your Gold cards first, then\"");
  app.Tap("WinsMultiplierScene/CloseButton");
  EXPECT_TRUE(Settles());
  // Closing the popup without confirming keeps gold selected and still counts as having been
  // introduced.
  EXPECT_EQ(User().currentCardId, 3);
  EXPECT_TRUE(Hub().progressionManager->IsOnBoardingComplete(FEATURES::GOLD_CARD));
}

TEST_F(Unlocks, TheIntroductionOfATierThatCannotBePaidForCanBeLeft) {
  constexpr int kGold = 3;
  StartAtEndOf(11);
  WinALevel();
  app.Tap("ClaimLevelUp");
  app.Until("ConfirmTier");
  // Takes away both means of payment once the introduction is already open.
  app.Get<CardManager>().SetCardTypeAmount(kGold, 0);
  Hub().setCash(0);
  // The hand must be drawn above the popup it points into.
  EXPECT_GT(app.Until("Hand").EffectiveSortKey(),
            app.Until("WinsMultiplierScene").EffectiveSortKey());
  app.Tap("ConfirmTier");
  app.Until("ShopPopupScene");

  const int discoballs = User().discoballs;
  // Playing on proves that the introduction and the shop have not left the home locked.
  PlayJourney(app, 1);
  EXPECT_GT(User().discoballs, discoballs);
}

TEST_F(Unlocks, TheRoadToFameOpensOnThePlayersLevel) {
  for (const int level : {1, 9, 16, 19}) {
    SCOPED_TRACE(level);
    StartAtEndOf(level);
    ASSERT_TRUE(Settles());
    app.Tap("AvatarButton");
    app.Wait(1);
    EXPECT_TRUE(app.Sees("RoadLevel" + std::to_string(level) + "/RoadBadge"));
    app.Tap("RoadBadge", 1);
    // The next round starts the app again with another level, so this run has to be over first.
    app.Stop();
  }
}

TEST_F(Unlocks, ATierThatCannotBePaidForOpensTheShop) {
  StartAtEndOf(6);
  app.Until("TierButton");
  ASSERT_TRUE(Settles());
  Hub().setCash(0);
  app.Tap("TierButton");
  app.Tap("Tier2");
  app.Tap("ConfirmTier");
  app.Until("ShopPopupScene");
  // The tier is not switched when it could not be paid for.
  EXPECT_EQ(User().currentCardId, 1);
}

TEST_F(Unlocks, TheShippedLaddersSecondRungUnlocksAGameThatTheDeckOpensNext) {
  StartWith(5);
  // Taken from the shipped settings and copied, so the test follows changes to the ladder and the
  // value outlives the restart.
  const CardProgression rung = app.Get<SettingsManager>().GetCardProgression().at(1);
  Hub().setDiscoballs(rung.completed_amount - 1);
  Hub().progressionManager->LoadNewDataForFeature(&User());
  app.Restart();
  WinALevel();
  app.Until("\"New Game!\"");
  ASSERT_TRUE(Settles());
  app.Tap("PlayDeck");
  WaitUntilLevelRuns(app);
  EXPECT_EQ(app.Get<PlatformGames>().GameId(), rung.games.front());
}

TEST_F(Unlocks, TheLastGameTurnsTheSliderOff) {
  StartWithSecondGameAt(1);
  WinALevel();
  app.Until("\"New Game!\"");
  EXPECT_TRUE(Settles());
  app.Wait(1);
  // Both rungs are reached, so no next game is left for the button to announce.
  EXPECT_EQ(app.Get<SettingsManager>().GetUserAvailableGames(), (std::vector{8, 4}));
  EXPECT_FALSE(app.Sees("NextGameButton"));
}

TEST_F(Unlocks, TheBarCanFallAndAnUnlockWithoutAGameShowsNothing) {
  StartWithSecondGameAt(10);
  app.Wait(1);
  NextGameSliderManager& slider = *Home().nextGameSliderManager;
  slider.SetValues(4, 10);
  slider.UpdateNextGameSlider();
  app.Wait(0.8f);
  // The bar moves down over time: still above zero after 0.8, at exactly zero by 1.5.
  EXPECT_GT(NextGameBar().CurrentProgressValue(), 0);
  app.Wait(0.7f);
  EXPECT_EQ(NextGameBar().CurrentProgressValue(), 0);

  // No rung has been reached, so there is no game to present; the call must not open the
  // announcement or leave it open.
  slider.UnlockNewGame();
  app.Wait(4);
  EXPECT_FALSE(app.Sees("\"New Game!\""));
  EXPECT_FALSE(slider.IsOpen());
}

}  // namespace
}  // namespace mm
