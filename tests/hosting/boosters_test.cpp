/*
 * Plays levels with the booster bar and checks what a booster costs, when it is applied and
 * whether the level resumes afterwards. The script object describes the game's side: it says which
 * boosters are offered and whether they may be used, and it collects those applied and the number
 * of overlay closes. Booster rows hold the player's amounts and statuses, so they are set before
 * the level is launched. A run usually goes through StartWith and Use, and then compares script,
 * row and pause state.
 */
#include "cards/progression/progression_manager.h"
#include "core/data/reward_timers.h"
#include "tests/hosting/hosting_test.h"

namespace mm {
namespace {

class BoosterBar : public HostingTest {
 protected:
  static constexpr int kRotate = PlatformGames::Rotate;

  // Gives every offered booster the same amount, but the status goes to Rotate alone and the
  // others are open. The rows must be filled before Launch. A failed ASSERT in here leaves only
  // this helper, not the test that called it.
  void StartWith(int amount, int status = BOOSTER_STATUS::OPEN) {
    for (const int id : script.boosters) {
      BoosterRow(id).status = id == kRotate ? status : BOOSTER_STATUS::OPEN;
      BoosterRow(id).amount = amount;
    }
    Launch();
    ASSERT_TRUE(app.WaitFor([&] { return Host().IsGameRunning; }));
  }

  // Returns once the use button has gone, so the caller can read the results of a finished use.
  void Use(int id) {
    app.Tap("Booster" + std::to_string(id));
    app.Tap("UseBooster");
    ASSERT_TRUE(app.WaitFor([&] { return !app.Sees("UseBooster"); }));
  }
};

TEST_F(BoosterBar, EveryBoosterIsSpentAppliedOnceAndCloses) {
  for (const std::vector<int>& offered : {std::vector{0, 1, 2}, std::vector{3, 4, 5}}) {
    // Replacing the whole script also clears the applied list and the close count, so the second
    // set of three starts from zero.
    script = {.boosters = offered};
    StartWith(1);
    for (const int id : offered) {
      Use(id);
      EXPECT_EQ(BoosterRow(id).amount, 0);
      EXPECT_FALSE(Host().IsGamePaused());
    }
    EXPECT_EQ(script.applied, offered);
    EXPECT_EQ(script.overlayCloses, 3);
    Leave();
    ExpectHome();
  }
}

// The three closes are two cancels and one refused use. A refusal must leave the amount at 1 and
// the game running.
TEST_F(BoosterBar, CancellingOrARefusalClosesOnceAndSpendsNothing) {
  StartWith(1);
  for (const char* button : {"Booster0", "Booster5"}) {
    app.Tap(button);
    app.Tap("CancelBooster");
    app.Wait(1);
  }
  script.canUseBooster = false;
  Use(PlatformGames::Remove);
  EXPECT_EQ(script.overlayCloses, 3);
  EXPECT_TRUE(script.applied.empty());
  EXPECT_EQ(BoosterRow(PlatformGames::Remove).amount, 1);
  EXPECT_FALSE(Host().IsGamePaused());
}

TEST_F(BoosterBar, AnEmptyBoosterIsBoughtForExactlyItsPrice) {
  // One coin short of the price, the buy button leads to the shop. One more coin makes the
  // purchase possible and leaves exactly 0.
  Hub().setCash(BoosterRow(kRotate).cost - 1);
  StartWith(0);
  app.Tap("Booster5");
  app.Tap("BuyBooster");
  app.Tap("ShopPopupScene/CloseButton");
  Hub().addCash(1);
  app.Tap("BuyBooster");
  EXPECT_EQ(User().cash, 0);
  app.Wait(1);
  Use(kRotate);
  EXPECT_EQ(script.applied, std::vector{kRotate});
  EXPECT_EQ(BoosterRow(kRotate).amount, 0);
}

// The count of 100 is shown as 99+, but the row keeps the true number, and using the booster under
// the timer leaves it at 100.
TEST_F(BoosterBar, AnUnlimitedBoosterKeepsItsCount) {
  Hub().rewardTimersManager->AddUnlimitedBooster(kRotate, 600);
  StartWith(100);
  app.Until("Booster0/\"99+\"");
  Use(kRotate);
  EXPECT_EQ(BoosterRow(kRotate).amount, 100);
}

TEST_F(BoosterBar, ALockedBoosterTellsItsLevelAndResumes) {
  StartWith(1, BOOSTER_STATUS::LOCKED);
  app.Tap("Booster5");
  app.Until("\"complete player level\"");
  EXPECT_TRUE(Host().IsGamePaused());
  app.Tap("LockedBoosterPopup/CloseButton");
  app.Wait(1);
  EXPECT_FALSE(Host().IsGamePaused());
}

// With no progression row that unlocks Rotate, the popup must still open and can be closed, but it
// shows no level text.
TEST_F(BoosterBar, ALockedBoosterThatNoLevelUnlocksNamesNone) {
  StartWith(1, BOOSTER_STATUS::LOCKED);
  const auto& table = Hub().progressionManager->ProgressionTable();
  std::erase_if(const_cast<std::vector<ProgressionLevel>&>(table),
                [](const ProgressionLevel& row) { return row.unlockFeatureId == kRotate; });
  app.Tap("Booster5");
  app.Until("LockedBoosterPopup/CloseButton");
  EXPECT_FALSE(app.Sees("\"complete player level\""));
}

// The status is ON_BOARDING at the first start of this level. Starting the same level again must
// still not charge for the booster, so the amount stays at 2.
TEST_F(BoosterBar, ANewBoosterStaysFreeOnALaterBoardOfItsLevel) {
  StartWith(2, BOOSTER_STATUS::ON_BOARDING);
  WaitUntilLevelRuns(app);
  Host().StartLevel(script.boosters, script.gldLevel);
  Use(kRotate);
  EXPECT_EQ(BoosterRow(kRotate).amount, 2);
}

// The amount is 0, so the use can only succeed because it is free. The row turns to OPEN as soon
// as the introduction is showing, not after the booster has been tried.
TEST_F(BoosterBar, ANewBoosterIsIntroducedAndFreeAndLeavesTheGearWorking) {
  StartWith(0, BOOSTER_STATUS::ON_BOARDING);
  app.Until("\"ROTATE lets you turn your shapes!\"");
  EXPECT_TRUE(Host().IsGamePaused());
  EXPECT_EQ(BoosterRow(kRotate).status, BOOSTER_STATUS::OPEN);
  app.Tap("TryBooster");
  app.Tap("UseBooster");
  EXPECT_EQ(script.applied, std::vector{kRotate});

  Host().UpdateOnPurchase();
  Leave();
  ExpectHome();
}

// A booster unlocked on the way to a game not played yet would otherwise cover its first lesson.
TEST_F(BoosterBar, ANewBoosterWaitsForTheLevelAfterALesson) {
  script.tutorialLevel = true;
  StartWith(0, BOOSTER_STATUS::ON_BOARDING);
  app.Wait(3);
  EXPECT_FALSE(app.Sees("\"ROTATE lets you turn your shapes!\""));
  EXPECT_FALSE(Host().IsGamePaused());
  // The status is left untouched, so the introduction is still due on a later level.
  EXPECT_EQ(BoosterRow(kRotate).status, BOOSTER_STATUS::ON_BOARDING);
}

// Does not use StartWith, which would wait until the game runs. Escape has to arrive one step
// after the onboarding manager appears, while the introduction is only just opening.
TEST_F(BoosterBar, ClosingTheIntroductionAtOnceLeavesTheLevelUnpaused) {
  BoosterRow(kRotate).status = BOOSTER_STATUS::ON_BOARDING;
  Launch();
  ASSERT_TRUE(app.WaitFor([&] { return static_cast<bool>(Host().boosterOnboardingManager); }));
  app.Step();
  app.PressKey(Key::Escape);
  app.Wait(1);
  EXPECT_TRUE(Host().IsGameRunning);
  EXPECT_FALSE(Host().IsGamePaused());
}

// The game reports ready straight after the launch, before anything has been waited for, and the
// level must neither stay stuck nor stay paused.
TEST_F(BoosterBar, AGameThatIsReadyBeforeTheOverlayStillStarts) {
  Launch();
  Host().GameReadyToInteract();
  app.Wait(1);
  EXPECT_TRUE(Host().IsGameRunning);
  EXPECT_FALSE(Host().IsGamePaused());
}

}  // namespace
}  // namespace mm
