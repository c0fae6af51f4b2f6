/*
 * Drives the hosted games' shared features on an empty stage: bombs, curtain, firecrackers, joker,
 * tutorial, spotlight and board fitting. Most tests subscribe to a feature's event, count the
 * calls in raised and step the clock to just before and just after the expected moment. The waits
 * therefore bracket animation lengths, and changing such a length means changing them too. The
 * sound manager and the firecracker booster come from the app and not from the stage.
 */
#include <gtest/gtest.h>

#include "games/common/board_fit.h"
#include "games/common/spotlight.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/features/curtain_feature.h"
#include "hosting/features/firecracker.h"
#include "hosting/features/firecracker_booster.h"
#include "hosting/features/tutorial_overlay.h"
#include "hosting/sound/booster_sound_manager.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

class Features : public testing::Test {
 protected:
  void SetUp() override { app.StartEmpty(); }
  Node& Stage() const { return app.Stage(); }

  Harness app;
  int raised = 0;
};

// An amount of 0 means no bomb. When the count runs out, the event follows only after the smoke,
// between 0.85 and 1.85 seconds later, and the amount becomes -1. Restoring brings back the 2 that
// was set, not the last count.
TEST_F(Features, ABombCountsDownExplodesAndCanBeRestored) {
  auto& bomb = Stage().Add<BombFeature>();
  bomb.BombActivation.Subscribe(bomb, [&] { ++raised; });
  bomb.setBombAmount(0, true);
  EXPECT_FALSE(bomb.isBombActive());
  bomb.setBombAmount(2, true);
  bomb.decreaseBombAmount(1);
  app.Until("\"1\"", 1);

  bomb.decreaseBombAmount(1);
  app.Wait(0.85f);
  EXPECT_EQ(raised, 0);
  app.Wait(1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(bomb.getBombAmount(), -1);
  bomb.restoreStartBombAmount();
  app.Until("\"2\"", 1);
}

// The bomb is restored from inside its own explosion event. What runs after the event must not
// overwrite the restored 1 with -1.
TEST_F(Features, ABombRestoredWhileItSmokesStaysLive) {
  auto& bomb = Stage().Add<BombFeature>();
  bomb.BombActivation.Subscribe(bomb, [&] { bomb.restoreStartBombAmount(); });
  bomb.setBombAmount(1, true);
  bomb.decreaseBombAmount(1);
  app.Wait(2);
  EXPECT_EQ(bomb.getBombAmount(), 1);
}

// The idle sound is shared, so defusing one bomb must not silence the other. Destroying a bomb
// without defusing it has to give up its share as well.
TEST_F(Features, TheFuseBurnsUntilTheLastBombIsGone) {
  auto& first = Stage().Add<BombFeature>();
  auto& second = Stage().Add<BombFeature>();
  first.setBombAmount(5, true);
  second.setBombAmount(5, true);
  first.diffuseBomb(true, true);
  EXPECT_TRUE(app.Get<BoosterSoundManager>().IsBombIdlePlaying());
  second.Destroy();
  app.Step();
  EXPECT_FALSE(app.Get<BoosterSoundManager>().IsBombIdlePlaying());
}

// A curtain whose state was never set ignores the toggle. Once it has been set to open, the toggle
// closes it.
TEST_F(Features, OnlyACurtainThatIsThereToggles) {
  auto& curtain = Stage().Add<CurtainFeature>();
  curtain.toggleCurtain();
  EXPECT_FALSE(curtain.isCurtainActive());
  curtain.setCurtainState(CurtainFeature::kOpen);
  curtain.toggleCurtain();
  EXPECT_TRUE(curtain.isCurtainClosed());
}

// Five crackers meet three targets and are paired by index, so the third lands at x = 200 and the
// fourth is hidden. The event comes once for each target, between 1.2 and 1.8 seconds after the
// start.
TEST_F(Features, EachFirecrackerWithATargetLandsOnIt) {
  auto& booster = app.Get<FirecrackerBooster>();
  for (int i = 0; i < 5; ++i) {
    booster.firecrackerObjects.push_back(Stage().Add<Firecracker>());
  }
  for (const float x : {-200.f, 0.f, 200.f}) {
    booster.firecrackerTargets.push_back(Placed(Stage().Add(), {.at = {x, -300}}));
  }
  booster.AnimationEndEvent.Subscribe(booster, [&](Ref<Node>) { ++raised; });
  booster.PlayFirecrackerAnimation();
  app.Wait(1.2f);
  EXPECT_EQ(raised, 0);
  app.Wait(0.6f);
  EXPECT_EQ(raised, 3);
  EXPECT_NEAR(booster.firecrackerObjects[2]->GlobalPosition().x, 200, 1);
  EXPECT_FALSE(booster.firecrackerObjects[3]->IsActiveSelf());
}

TEST_F(Features, TheJokerReachesItsGoalOnBothFlights) {
  auto& booster = app.Get<FirecrackerBooster>();
  booster.JokerHitEvent.Subscribe(booster, [&] { ++raised; });
  booster.AssignJokerTarget(Placed(Stage().Add(), {.at = {100, -400}}));
  for (const int flight : {FirecrackerBooster::kStraight, FirecrackerBooster::kCurved}) {
    // Each flight gets a new object, while the target assigned before the loop serves both.
    booster.AssignJokerObject(Stage().Add());
    booster.AnimateJokerBooster(flight);
    app.Wait(1.1f);
    EXPECT_NEAR(booster.jokerObject->GlobalPosition().y, -400, 1);
  }
  EXPECT_EQ(raised, 2);
}

TEST_F(Features, ATutorialIgnoresTapsForAMoment) {
  auto& tutorial = Stage().Add<TutorialOverlay>();
  tutorial.OnTutorialClose.Subscribe(tutorial, [&] { ++raised; });
  tutorial.ActivateTutorialOverlay(300, "Like<br>this");
  // A tap after 2.5 seconds is ignored and one after 3 seconds closes the overlay, so the pause
  // ends between the two.
  app.Wait(2.5f);
  app.Tap(Vec2(0, 0));
  EXPECT_EQ(raised, 0);
  app.Wait(0.5f);
  app.Tap(Vec2(0, 0));
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(tutorial.IsActiveSelf());
}

TEST_F(Features, ASpotlightPutsPiecesBackInTheirOwnOrder) {
  auto& spotlight = Stage().Add<Spotlight>();
  Node& piece = Stage().Add();
  piece.SetSortOrder(7);
  spotlight.Lift(piece);
  // Lifting a piece twice must not record the lifted order as its own, or Clear would put it back
  // at the wrong depth instead of at 7.
  spotlight.Lift(piece, game_order::kLifted + 1);
  spotlight.Clear();
  EXPECT_EQ(piece.EffectiveSortKey().order, 7);
}

TEST_F(Features, ABoardIsFittedToTheMiddleOfItsArea) {
  Node& board = Stage().Add();
  // The area is 1000 by 800, so the width allows 1000 / 4 = 250 a cell and the height 800 / 8 =
  // 100. The smaller wins and is below the limit of 150. The board's middle (2, 4) then falls on
  // the area's middle (0, 100).
  FitBoard(board, {{0, 0}, {4, 8}}, {{-500, -300}, {500, 500}}, 150);
  EXPECT_EQ(board.Scale().x, 100);
  EXPECT_EQ(board.ToGlobal({2, 4}), Vec2(0, 100));
}

}  // namespace
}  // namespace mm
