/*
 * Plays moves on a running level and checks how firecrackers, charges, cameras, gift boxes,
 * multicolor dots and pinatas act on one another over time. A test opens a board from text, often
 * sets the state of a dot or a charge by hand to skip the moves that would lead there, and then
 * reads the goals and the board. Tests about the end of a level drag the last chain and wait for
 * levelEnd, because photos, bursts and blasts still count after the moves have run out.
 */
#include "games/connect_dots/play/board_boosters.h"
#include "games/connect_dots/specials/cameras.h"
#include "games/connect_dots/specials/charges.h"
#include "games/connect_dots/specials/multicolor_dots.h"
#include "games/connect_dots/top_bar.h"
#include "games/connect_dots/views/camera_view.h"
#include "games/connect_dots/views/charge_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/gift_box_view.h"
#include "games/connect_dots/views/tile_art.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "tests/connect_dots/running_level.h"

namespace mm::connect_dots {
namespace {

using enum EnumTileType;
using enum RocketDirection;
using SpecialTilesTest = RunningLevel;

bool IsMulticolor(const Dot& dot) { return dot.isMulticolor; }

TEST_F(SpecialTilesTest, FirecrackersArePreviewedAndSetEachOtherOff) {
  Open({.board = {"B B B B", "Y Y Y B", "R R Y B"}, .goals = R"([{"tile": "Blue", "count": 9}])"});
  At({1, 0}).rocketDirection = Vertical;
  At({1, 2}).rocketDirection = Horizontal;
  const auto lines = [this] {
    return Level().Collect([](Node& node) { return node.Name() == "PreviewLine"; }).size();
  };
  Hold({{0, 0}, {1, 0}});
  EXPECT_EQ(lines(), 3u);
  // Holding {0, 0} alone leaves the firecracker out of the chain, so its preview has to go.
  Hold({{0, 0}});
  EXPECT_EQ(lines(), 0u);

  Play({{1, 0}});
  // The vertical blast from {1, 0} sets off the firecracker at {1, 2}, whose row holds four blue
  // dots: 9 - 4 = 5.
  EXPECT_EQ(Left(Blue), 5);
  EXPECT_EQ(lines(), 0u);
  EXPECT_EQ(Count([](const Dot& dot) { return dot.isRocket(); }), 0);
  EXPECT_TRUE(IsWhole());
}

TEST_F(SpecialTilesTest, AChargeTakesTheGlowsOfItsDotsColourOnlyWhenItChanges) {
  Open({.board = {"R R"}});
  auto& charge = Level().Add<DuvireDizo_Charge>(Cell{0, 0});
  const auto colorOf = [&](const char* part) { return charge.FindByName(part)->OwnColor(); };
  const Color red = get_color_from_id(Red);
  charge.SetColor(red, Red);
  app.Wait(0.1f);
  EXPECT_EQ(colorOf("Effect_outer"), red);
  EXPECT_NE(colorOf("Effect_inner"), kWhite);
  // The big glow takes the hue but keeps its own transparency.
  EXPECT_EQ(colorOf("Effect_detalesbigglow"), red.WithAlpha(colorOf("Effect_detalesbigglow").a));

  // Painting the ring white by hand makes a repaint visible: if the second call with red did any
  // work, the ring would turn red again.
  charge.FindByName("Effect_outer")->SetColor(kWhite);
  charge.SetColor(red, Red);
  app.Wait(0.1f);
  EXPECT_EQ(colorOf("Effect_outer"), kWhite) << "the same colour again changes nothing";

  const Color glow = colorOf("Effect_coreglow");
  charge.SetColor(kBlack, Pinata);
  app.Wait(0.1f);
  EXPECT_EQ(colorOf("Effect_coreglow"), glow) << "no tile type of its lists";
  EXPECT_EQ(charge.currentColor, kBlack);
}

TEST_F(SpecialTilesTest, AChargeIsLiftedAboveTheDarkAndPutBackExactly) {
  Open({.board = {"R R"}});
  Node& board = Level().Add();
  board.SetSortOrder(game_order::Board(5));
  auto& charge = board.Add<DuvireDizo_Charge>(Cell{0, 0});
  Node& outer = *charge.FindByName("Effect_outer");
  const auto orderOf = [](const Node& node) { return node.EffectiveSortKey().order; };

  charge.PutOnTop();
  // The board gives the ring order 5 and a lift adds 300, so lifts add up: 305, then 605. One
  // reset must undo both.
  EXPECT_EQ(orderOf(outer), game_order::Front(305));
  EXPECT_GT(orderOf(outer), game_order::kDim);
  charge.PutOnTop();
  EXPECT_EQ(orderOf(outer), game_order::Front(605));
  charge.ResetToOriginalSettings();
  EXPECT_EQ(outer.EffectiveSortKey(), charge.EffectiveSortKey());
  // Moving the parent after the reset tells an inherited order from a fixed one, which would have
  // stayed at the old number.
  board.SetSortOrder(game_order::kLifted);
  EXPECT_EQ(orderOf(outer), game_order::kLifted) << "back in its parent's place, not pinned";

  board.SetSortOrder(game_order::Board(5));
  charge.IncreaseSortingOrder(5, DuvireDizo_Charge::kFrontLayer);
  charge.DecreaseSortingOrder(5, DuvireDizo_Charge::kFrontLayer);
  EXPECT_EQ(orderOf(outer), game_order::Front(5)) << "the same order, in the layer given last";

  // With one part destroyed beforehand, lifting and restoring must still work for those that
  // remain.
  charge.FindByName("Effect_inner")->Destroy();
  app.Step();
  charge.PutOnTop();
  charge.RestoreDefaultSortingData();
  EXPECT_EQ(outer.EffectiveSortKey(), charge.EffectiveSortKey());
}

TEST_F(SpecialTilesTest, ABoosterLiftsTheChargesWithTheBoardAndPutsThemBack) {
  Open({.board = {"R R R", "B B B"}, .charges = R"([{"x": 1, "y": 0}])"});
  const Node& ring = *Level().charges->All().front()->FindByName("Effect_outer");
  Level().boosters->activateBoosterOverlay(PlatformGames::Shuffle);
  EXPECT_GT(ring.EffectiveSortKey().order, ViewOf(At({1, 0})).EffectiveSortKey().order);
  EXPECT_GT(ring.EffectiveSortKey().order, game_order::kDim);
  Level().boosters->deactivateBoosterOverlay();
  EXPECT_LT(ring.EffectiveSortKey().order, game_order::kDim);
}

TEST_F(SpecialTilesTest, PhotosOfTheLastMoveStillWin) {
  Open({.board = {"R R R B", "R # R Y", "R R R B"},
        .goals = R"([{"tile": "Camera", "count": 6}])",
        .moves = 1});
  // The closed square gives the camera in its middle six photos, exactly the goal, and spends the
  // only move. They are still in flight when the moves run out, so the level may not be judged at
  // that moment.
  Drag({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
  EXPECT_EQ(Left(Camera), 6) << "a photo counts when it arrives";
  ASSERT_TRUE(app.WaitFor([this] { return Level().levelEnd(); }));
  EXPECT_TRUE(HasWon());
}

TEST_F(SpecialTilesTest, TheLossWaitsForAPhotoThatIsLate) {
  Open({.board = {"R R B #"}, .goals = R"([{"tile": "Camera", "count": 1}])", .moves = 1});
  // This photo is started by hand, since the chain ends at {1, 0} and does not touch the camera at
  // {3, 0}. If the end of the level looked only at what the chain caused, this would be a loss.
  Level().cameras->CameraHit1(&At({3, 0}), 4);
  Drag({{0, 0}, {1, 0}});
  ASSERT_TRUE(app.WaitFor([this] { return Level().levelEnd(); }));
  EXPECT_TRUE(HasWon());
}

TEST_F(SpecialTilesTest, ACameraFliesNoMorePhotosThanItHasFrames) {
  Open({.board = {"R R #"}});
  const Task<> flight =
      ViewOf(At({2, 0})).CameraAppearance->AnimateFrameToGoal(50, Level().topBar->GoalTile(Red));
  app.Wait(1.2f);
  EXPECT_FALSE(flight.IsRunning());
}

TEST_F(SpecialTilesTest, AGiftBoxOpensMakesMulticolorDotsAndMoves) {
  Open({.board = {"Y B Y B Y", "R R R Y B", "R $ R B Y", "R R R Y B"}});
  At({1, 1}).giftSteps = 3;
  Play({{0, 0}, {1, 0}});
  EXPECT_EQ(At({1, 1}).giftSteps, 4);

  // Set by hand so that the second chain does not depend on what fell into column 0. Its dot at
  // {0, 1} lies beside the box, which goes from step 4 to its opening: a dot takes its cell, three
  // multicolor dots appear and a new box starts at step 1.
  At({0, 0}).match_index = At({0, 1}).match_index = Red;
  Play({{0, 0}, {0, 1}});
  app.Wait(0.5f);
  ASSERT_EQ(Level().board.GiftList.size(), 1u);
  EXPECT_EQ(Level().board.GiftList[0]->giftSteps, 1);
  EXPECT_NE(Level().board.DotAt({1, 1}), nullptr);
  EXPECT_EQ(Count(IsMulticolor), 3);
  EXPECT_TRUE(IsWhole());
}

TEST_F(SpecialTilesTest, NoBoosterIsTakenWhileAGiftBoxIsAboutToOpen) {
  Open({.board = {"Y B Y B", "R $ R Y", "R R B Y"}});
  // No chain is played here; the step alone decides whether a booster is allowed, and the limit
  // itself already counts as about to open.
  At({1, 1}).giftSteps = kGiftOpenStep - 1;
  EXPECT_TRUE(Game().CanInteractBooster());
  At({1, 1}).giftSteps = kGiftOpenStep;
  EXPECT_FALSE(Game().CanInteractBooster());
}

TEST_F(SpecialTilesTest, AMulticolorDotCanBeChainedAndCountsTwice) {
  Open({.board = {"B Y B Y", "R @ R B"},
        .goals = R"([{"tile": "Red", "count": 9}, {"tile": "Multicolor", "count": 9}])"});
  Hold({{0, 0}, {1, 0}, {2, 0}});
  app.Step();
  Release();
  // The multicolor dot counts as a red one and as itself: 9 - 3 = 6 red and 9 - 1 = 8 multicolor.
  EXPECT_EQ(Left(Red), 6);
  EXPECT_EQ(Left(Multicolor), 8);
}

TEST_F(SpecialTilesTest, ABottleTurnsTheDotThatItIsAimedAtAndNothingWithoutOne) {
  Open({.board = {"R R B"}});
  std::vector<Dot*> turned;
  const Callback<Dot&> turn{&Level(), [&turned](Dot& dot) { turned.push_back(&dot); }};
  for (Dot* target : {&At({2, 0}), static_cast<Dot*>(nullptr)}) {
    auto& bottle = Level().Add<ColorfulFlyingTileTween>(*Level().soundManager, turn);
    bottle.SetPos();
    // The second bottle is launched without a target. It must finish its flight without calling
    // back, so the list ends up with one dot.
    if (target) bottle.SetGiftBoxTileTarget(ViewOf(*target).GlobalPosition(), target);
    bottle.LaunchBottle();
  }
  app.Wait(ColorfulFlyingTileTween::kFlightSeconds + 0.1f);
  EXPECT_EQ(turned, std::vector<Dot*>{&At({2, 0})});
}

TEST_F(SpecialTilesTest, AMulticolorFirecrackerWearsItsIconInPlaceOfTheRainbow) {
  Open({.board = {"R @ @ R"}});
  At({2, 0}).rocketDirection = Horizontal;
  app.Step();
  EXPECT_TRUE(ViewOf(At({1, 0})).MulticolorAppearance);
  EXPECT_FALSE(ViewOf(At({2, 0})).MulticolorAppearance);
}

TEST_F(SpecialTilesTest, EveryShortfallOfBottlesIsMadeUpFor) {
  Open({.board = {"R R"}});
  for (int run = 0; run < 2; ++run) {
    // Both dots turn red again, so the count at the end of a run holds only what that run made.
    // The second must make up for its shortfall just as the first did.
    At({0, 0}).Reuse(Red);
    At({1, 0}).Reuse(Red);
    Level().multicolor->ForgetPicks();
    Level().multicolor->PickRandomTilesForColorful();
    Level().multicolor->MulticolorLeftOvers();
    Settle();
    EXPECT_EQ(Count(IsMulticolor), 1) << "run " << run;
  }
}

TEST_F(SpecialTilesTest, PinatasBurstAtTheBottomOneAfterAnother) {
  Open({.board = {"* B Y", "* * B", "R R Y"},
        .goals = R"([{"tile": "Pinata", "count": 3}])",
        .moves = 1});
  Drag({{0, 0}, {1, 0}});
  ASSERT_TRUE(app.WaitFor([this] { return Left(Pinata) < 3; }));
  // Clearing {0, 0} and {1, 0} drops a pinata to the bottom of both columns, and these two burst
  // together: 3 - 2 = 1. The second one of column 0 gets there only after the first has gone.
  EXPECT_EQ(Left(Pinata), 1);
  ASSERT_TRUE(app.WaitFor([this] { return Left(Pinata) == 0; }));
  EXPECT_FALSE(Level().locks.FallingTiles.IsHeld()) << "a decided win holds back no blast";
  ASSERT_TRUE(app.WaitFor([this] { return Level().levelEnd(); }));
  EXPECT_TRUE(HasWon());
}

TEST_F(SpecialTilesTest, ChargesExplodeTogetherAndTheLossWaitsForThem) {
  Open({.board = {"B B B B B B", "B B B B B B", "B R R R B B", "B B B B B B"},
        .goals = R"([{"tile": "Blue", "count": 99}])",
        .moves = 1,
        .charges = R"([{"x": 1, "y": 1}, {"x": 3, "y": 1}])"});
  Level().charges->AlmostFillAll();
  Drag({{1, 1}, {3, 1}});
  ASSERT_TRUE(app.WaitFor([this] { return Level().levelEnd(); }));

  // Each blast covers three by three cells. Around {1, 1} and {3, 1} they share column 2, and a
  // dot counts once: 9 + 9 - 3 = 15. The blue dots have by then fallen into the gap that the red
  // chain left, so all fifteen cells are blue.
  EXPECT_EQ(Left(Blue), 99 - 15);
  ASSERT_EQ(Level().charges->All().size(), 2u);
  EXPECT_EQ(Level().charges->All()[0]->State, 0);
  EXPECT_TRUE(IsWhole());
}

TEST_F(SpecialTilesTest, AChargeWithNoDotsAroundItStillComesBack) {
  Open({.board = {"R R . B"}, .charges = R"([{"x": 3, "y": 0}])"});
  // With a hole at {2, 0} and a gift box in the charge's own cell, there is no dot within its
  // reach. The blast then has nothing to remove, yet must still run to its end, or the level would
  // go on refusing chains.
  Level().board.MakeFixture(At({3, 0}), GiftBox);
  Level().charges->All()[0]->State = DuvireDizo_Charge::MaxCharge;
  Level().charges->UpdateChargeAnimation();
  Settle();

  ASSERT_EQ(Level().charges->All().size(), 1u);
  EXPECT_EQ(Level().charges->All()[0]->State, 0);
  EXPECT_TRUE(Level().AcceptsChains());
}

TEST_F(SpecialTilesTest, AGiftBoxOpenedInABlastsWakeLeavesNoGap) {
  Open({.board = {"Y B Y B Y", "R R B Y $"}, .charges = R"([{"x": 1, "y": 0}])"});
  Level().charges->AlmostFillAll();
  // One thing leads to the next: the chain fills the charge at {1, 0}, its blast sets off this
  // firecracker, and the line along row 0 gives the box at {4, 0} the step that opens it.
  At({2, 0}).rocketDirection = Horizontal;
  At({4, 0}).giftSteps = 4;
  Play({{0, 0}, {1, 0}});
  EXPECT_EQ(Count(IsMulticolor), 3);
  EXPECT_TRUE(IsWhole());
}

TEST_F(SpecialTilesTest, AChargeGainsOneLevelAMoveAndStaysPutWithoutRoom) {
  Open({.board = {"# Y $", "R R B"},
        .goals = R"([{"tile": "Camera", "count": 9}])",
        .charges = R"([{"x": 1, "y": 0}])"});
  At({0, 0}).rocketDirection = Horizontal;
  Play({{0, 0}, {1, 0}});
  // The charge's dot is in the chain and also in the firecracker's row, but the move raises its
  // level just once.
  EXPECT_EQ(Level().charges->All()[0]->State, 1);

  Level().charges->AlmostFillAll();
  At({1, 0}).match_index = At({1, 1}).match_index = Red;
  // The first move may have changed both numbers, so the second is measured from here.
  const int photos = Left(Camera);
  const int step = At({2, 1}).giftSteps;
  Play({{1, 0}, {1, 1}});
  EXPECT_EQ(Left(Camera), photos - 2) << "one for the chain and one for the blast";
  EXPECT_EQ(At({2, 1}).giftSteps, step + 2);
  // On a board of three by two cells, none lies further than one cell from {1, 0}, so the charge
  // has nowhere else to go.
  EXPECT_EQ(Level().charges->Positions(), (Cells{{1, 0}}));
  EXPECT_TRUE(Level().AcceptsChains());
}

}  // namespace
}  // namespace mm::connect_dots
