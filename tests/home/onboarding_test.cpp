/*
 * Follows the onboarding steps that point a hand at the deck or a tab, and checks that each one
 * runs, returns or ends when something interrupts it. A test brings a step about either by storing
 * a state before the game starts or by unlocking a feature on a running home. The steps share the
 * queue with the other interactors, so a step that never ended would show as a home that does not
 * get free.
 */
#include "cards/play_deck/home_play_manager.h"
#include "cards/progression/progression_manager.h"
#include "home/interactors/home_interactors_onboarding_manager.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "hosting/flow/platform_games.h"
#include "meta/events/home/home_promotions_manager.h"
#include "tests/home/home_fixture.h"
#include "tools/drive/level_player.h"

namespace mm {
namespace {

class Onboarding : public HomeFixture {
 protected:
  bool IsStepRunning() {
    return Queue().homeInteractorsOnboardingManager->isOnboardingInProccess();
  }
};

TEST_F(Onboarding, TheFirstPlayComesBackWhenItsGameIsLeft) {
  game.Prefs().SetInt("onboarding_state", 1);
  game.Start();
  game.Until("Hand");
  EXPECT_TRUE(Home().IsHomeInteractionLocked());
  Home().OnPlaySession();
  Home().OnGameQuit();
  game.Wait(3);
  // The step shows its hand without keeping the queue busy, so the queue is idle while the step
  // still counts as running.
  EXPECT_FALSE(Queue().isProccessing);
  EXPECT_TRUE(IsStepRunning());
}

// A tester's page can start a level while the deck's hand shows. The play step comes back after
// that level, maybe with the home locked for a move home, and must make the deck pressable again.
TEST_F(Onboarding, ThePlayStepAfterALevelStartedPastTheDeckLetsTheDeckBePressed) {
  game.Prefs().SetInt("onboarding_state", 3);
  game.Start();
  game.Until("Hand");
  // Starts a level without touching the deck, so the play step is not completed by it.
  Home().homePlayManager->ForceStartGame(5, 5);
  WaitUntilLevelRuns(game);
  auto& host = game.Get<PlatformGames>();
  host.EndLevel(false, 0, host.CurrentGameGldLevel, FailMode::OutOfMoves);
  game.Tap("DeclinePlayOn");
  game.Tap("GiveUp");
  // Stands for the lock of a move home. The returning step has to lift it for the deck, or the tap
  // below would fail.
  Home().ManualLock("test", true);
  game.Wait(5);
  game.Tap("PlayDeck");
  WaitUntilLevelRuns(game);
}

TEST_F(Onboarding, AStepThatNobodyOwnsEndsAtOnce) {
  Start();
  auto& onboarding = *Queue().homeInteractorsOnboardingManager;
  // Without subscribers nobody takes up the step and nobody would report its end. Both ways in,
  // the unlock event and a direct request, must therefore finish by themselves.
  onboarding.EventsOnboarding.Clear();
  Data().InvokeNewFeatureUnlockedEvent(FEATURES::TOURNAMENTS);
  EXPECT_TRUE(UntilHomeIsFree(game));
  onboarding.RequestHomeAction(true);
  EXPECT_TRUE(UntilHomeIsFree(game));
}

TEST_F(Onboarding, ATabStepLeavesOnlyItsTabUsable) {
  Start();
  Data().OnFeatureUnlocked(FEATURES::LEADERBOARD);
  game.Until("Hand");
  // This point lies on the shop's tab, which must not react while the hand points at another one.
  game.Tap(Vec2(446, -870));
  EXPECT_EQ(Hub().bottomBarManager->CurrentScreenIndex(), MainTabs::Home);
  game.Tap("Hand");
  EXPECT_EQ(Hub().bottomBarManager->CurrentScreenIndex(), MainTabs::LeaderBoard);
  game.Tap("HomeTab");
  EXPECT_TRUE(UntilHomeIsFree(game));
}

TEST_F(Onboarding, AnOverwrittenSilverStepFollowsAndFetchesThePlayerHome) {
  Start();
  Hub().ToggleGameMode(true);
  Data().OnFeatureUnlocked(FEATURES::SILVER_CARD);
  // Both steps are asked for during game mode, so neither can run yet, and the second takes the
  // place of the first.
  Data().OnFeatureUnlocked(FEATURES::LEADERBOARD);
  Hub().ToggleGameMode(false);
  Queue().CheckQueueAndExecuteInteractorsRequests();
  // This hand belongs to the leaderboard step and takes the player to that tab. The silver step
  // has to come afterwards and bring the player back, which is why it is still incomplete right
  // after the tap.
  game.Tap("Hand");
  EXPECT_FALSE(Data().progressionManager->IsOnBoardingComplete(FEATURES::SILVER_CARD));
  game.Wait(2);
  EXPECT_TRUE(Data().progressionManager->IsOnBoardingComplete(FEATURES::SILVER_CARD));
  EXPECT_EQ(Hub().bottomBarManager->CurrentScreenIndex(), MainTabs::Home);
}

TEST_F(Onboarding, PromotionsUnlockByDiscoBallsAndThenReportAfterGames) {
  Start();
  EXPECT_FALSE(Queue().IsRegistered(*Home().homePromotionsManager));
  Data().UserData().discoballs = Data().GetPromotionsUnlockLevel();
  // The first game unlocks the promotions. The second shows that the manager, once registered,
  // also reports; if it did not, the home would stay locked.
  for (int games = 0; games < 2; ++games) {
    Home().OnPlaySession();
    Home().OnGameQuit();
    EXPECT_TRUE(UntilHomeIsFree(game));
  }
  EXPECT_EQ(game.Prefs().GetInt("is_promotions_unlock"), 1);
  EXPECT_TRUE(Queue().IsRegistered(*Home().homePromotionsManager));
}

TEST_F(Onboarding, ASilverStepSkippedByARestartRunsAtTheNextStart) {
  Start();
  // Game mode keeps the step from running before the restart, so it can only come from what was
  // stored.
  Hub().ToggleGameMode(true);
  Data().OnFeatureUnlocked(FEATURES::SILVER_CARD);
  game.Restart();
  game.Until("Hand");
  EXPECT_TRUE(Data().progressionManager->IsOnBoardingComplete(FEATURES::SILVER_CARD));
}

}  // namespace
}  // namespace mm
