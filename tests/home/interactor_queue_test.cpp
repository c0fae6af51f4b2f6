/*
 * Drives the queue that hands the home to one interactor at a time, mostly through Probe, which
 * notes its priority when its turn comes and then holds the home until the test resolves it. A
 * test queues requests, lets frames pass, and reads the recorded order and whether the home is
 * free. Since the next turn waits for the running one, the order of the HomeActionResolved calls
 * matters as much as the order of the requests. Popups go through the same queue and are closed by
 * tapping their buttons.
 */
#include "home/interactors/user_avatar_home_manager.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "tests/home/home_fixture.h"
#include "tests/home/probe.h"

namespace mm {
namespace {

class InteractorQueue : public HomeFixture {
 protected:
  void SetUp() override { Start(); }
  Probe& AddProbe(int priority) { return Home().Add<Probe>(priority, turns); }

  // Each probe added holds a reference to this one list, so it shows the order of turns across
  // probes.
  std::vector<int> turns;
};

TEST_F(InteractorQueue, GivesOneTurnAtATimeLowestNumberFirst) {
  Probe &busy = AddProbe(50), &late = AddProbe(81), &early = AddProbe(6);
  Home().ManualLock("test", true);
  // 50 starts at once because nothing else is running. The rest wait and are sorted by number, so
  // 6 goes before 81 although it asked last, and the double request of 81 gives one turn.
  for (Probe* probe : {&busy, &late, &late, &early})
    probe->RequestHomeAction(true);
  EXPECT_EQ(turns, std::vector{50});
  busy.HomeActionResolved();
  early.HomeActionResolved();
  EXPECT_TRUE(Home().IsHomeInteractionLocked());
  late.HomeActionResolved();
  EXPECT_EQ(turns, (std::vector{50, 6, 81}));
  // Nobody takes back the manual lock set above; the end of the last turn is what frees the home.
  EXPECT_FALSE(Home().IsHomeInteractionLocked());
}

TEST_F(InteractorQueue, FetchesThePlayerHomeBeforeATurn) {
  game.Tap("ShopTab");
  AddProbe(50).RequestHomeAction(true);
  game.Wait(0.5f);
  EXPECT_TRUE(turns.empty());
  game.Wait(1);
  EXPECT_EQ(turns, std::vector{50});
  EXPECT_EQ(Hub().bottomBarManager->CurrentScreenIndex(), MainTabs::Home);
  EXPECT_TRUE(Home().IsScreenVisibilityOn());
}

// A round of a friend challenge can start while the pager is on its way home. The turn would run
// under the game, and its end would free the home that the round had locked.
TEST_F(InteractorQueue, AGameStartedOnTheWayHomePutsTheTurnOffUntilAfterIt) {
  game.Tap("ShopTab");
  Probe& probe = AddProbe(50);
  probe.RequestHomeAction(true);
  game.Wait(0.5f);
  Hub().ToggleGameMode(true);
  game.Wait(1.5f);
  EXPECT_TRUE(turns.empty());
  EXPECT_TRUE(Home().IsHomeInteractionLocked());

  Hub().ToggleGameMode(false);
  // Leaving game mode is followed by an explicit check of the queue, and the turn put off must
  // start within that call.
  Queue().CheckQueueAndExecuteInteractorsRequests();
  EXPECT_EQ(turns, std::vector{50});
  probe.HomeActionResolved();
  EXPECT_TRUE(UntilHomeIsFree(game));
}

TEST_F(InteractorQueue, CountsThoseQueuedBeforeAGameAsHavingReported) {
  Probe& probe = AddProbe(50);
  Home().AddDefaultTimedInteractor(probe);
  Hub().ToggleGameMode(true);
  // Both requests are made before OnPlaySession, so the round that follows the game has to count
  // the probe as heard. Waiting for a new report from it would keep the home locked.
  probe.RequestHomeAction(true);
  Queue().AskShowPopup("RateUsScene");
  Home().OnPlaySession();
  Hub().ToggleGameMode(false);
  Home().OnGameQuit();
  ASSERT_TRUE(game.WaitFor([&] { return !turns.empty(); }));
  probe.HomeActionResolved();
  game.Tap("RateUsScene/CloseButton");
  EXPECT_TRUE(UntilHomeIsFree(game));
}

TEST_F(InteractorQueue, DoesNotWaitForAnInteractorThatIsGone) {
  Probe& silent = AddProbe(50);
  Home().OnPlaySession();
  Home().OnGameQuit();
  // The probe never reports, so the home is still waiting after the limit of 3. Only the probe's
  // destruction ends the wait.
  EXPECT_FALSE(UntilHomeIsFree(game, 3));
  silent.Destroy();
  EXPECT_TRUE(UntilHomeIsFree(game));

  // The other way to vanish: in the middle of its own turn, without HomeActionResolved.
  Probe& holder = AddProbe(51);
  holder.RequestHomeAction(true);
  holder.Destroy();
  EXPECT_TRUE(UntilHomeIsFree(game));
}

TEST_F(InteractorQueue, ADroppedPopupLeavesTabsAndDeckAlive) {
  Probe& busy = AddProbe(50);
  busy.RequestHomeAction(true);
  // The probe still holds its turn during these taps, so the popup they ask for must be dropped
  // and not shown later.
  for (const char* button : {"SettingsButton", "AvatarButton", "StarsButton"})
    game.Tap(button);
  busy.HomeActionResolved();
  EXPECT_TRUE(UntilHomeIsFree(game));
  EXPECT_FALSE(IsLoaded("SettingsPopupScene"));
}

TEST_F(InteractorQueue, ShowsPopupsInOrderAndEachRequestOnce) {
  int loads = 0;
  for (int twice = 0; twice < 2; ++twice) {
    Queue().AskShowPopup("RateUsScene", {&Home(), [&] { ++loads; }});
  }
  Queue().AskShowPopup("SettingsPopupScene");
  game.Wait(1);
  EXPECT_FALSE(IsLoaded("SettingsPopupScene"));
  game.Tap("RateUsScene/CloseButton");
  game.Until("SettingsPopupScene");
  // A popup asked for by the last one's closing still gets shown.
  Queue().HidePopup("SettingsPopupScene",
                    {&Home(), [&] { Queue().AskShowPopup("NotEnoughStarsPopup"); }});
  game.Tap("NotEnoughStarsPopup/CloseButton");
  EXPECT_TRUE(UntilHomeIsFree(game));
  EXPECT_EQ(loads, 1);
}

TEST_F(InteractorQueue, AnAvatarTurnWithNothingToShowEndsAtOnce) {
  Home().userAvatarHomeManager->RequestHomeAction(true);
  EXPECT_FALSE(Queue().isResolving);
}

}  // namespace
}  // namespace mm
