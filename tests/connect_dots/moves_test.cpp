/*
 * Plays whole moves in the running app and checks what they cost, collect and leave behind. Tests
 * open a small drawn board, act through the pointer or the booster buttons, and let the board
 * settle before they compare counts. Others stop in the middle of an effect, where the waiting
 * times matter, to look at locks that are gone once everything has settled. The later tests turn
 * to changes of level, the test keys and the fit of the board on different screens.
 */
#include "engine/input/input_router.h"
#include "games/common/level_lifecycle.h"
#include "games/connect_dots/game_record.h"
#include "games/connect_dots/play/shuffler.h"
#include "games/connect_dots/rules/shuffle.h"
#include "games/connect_dots/specials/pinatas.h"
#include "games/connect_dots/views/board_view.h"
#include "hosting/hud/games_hud_manager.h"
#include "tests/connect_dots/running_level.h"

namespace mm::connect_dots {
namespace {

using enum EnumTileType;
using MovesTest = RunningLevel;

// The bottom row is one chain of seven reds. The only other reds are the pair above its left end
// and the one in the top right corner.
const GridDrawing kBoard{"Y B Y B Y B R",  //
                         "B Y B Y B Y Y",  //
                         "R R B B Y B B",  //
                         "R R R R R R R"};

bool IsRocket(const Dot& dot) { return dot.isRocket(); }

TEST_F(MovesTest, AChainSpendsAMoveCountsItsDotsAndIsReplaced) {
  Open({.board = kBoard});
  Play({{4, 0}, {5, 0}, {6, 0}});

  // Three reds go, so 99 becomes 96, and the refill cannot add a red.
  EXPECT_EQ(Left(Red), 96);
  EXPECT_EQ(Game().Hud().GetMovesData(), 19);
  EXPECT_EQ(Game().Hud().ActiveGoalContainer()->GetGoalValue(0), 96);
  // The red from the top right corner at {6, 3} has dropped by one row, as one dot was taken below
  // it.
  EXPECT_TRUE(At({6, 2}).Is(Red));
  EXPECT_TRUE(IsWhole());
}

TEST_F(MovesTest, ACancelledChainCostsNothingAndFreesTheBoosters) {
  Open({.board = kBoard});
  // Stepping back leaves one dot in the chain, so letting go makes no move. Boosters stay blocked
  // for as long as the finger is down.
  Hold({{0, 0}, {1, 0}, {0, 0}});
  EXPECT_FALSE(Game().CanInteractBooster());
  Release();
  EXPECT_TRUE(Game().CanInteractBooster());

  Hold({{0, 0}, {1, 0}});
  app.Application().Input().Cancel();
  app.Wait(1);
  EXPECT_TRUE(Game().CanInteractBooster());
  EXPECT_EQ(Level().movesRemaining, 20);
}

TEST_F(MovesTest, ASquareTakesItsColourAndNoneOfItComesBack) {
  Open({.board = {"G Y G Y", "G G B G", "G G Y B"}});
  Play({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  // The drawing has seven G, four in the square and three elsewhere. All of them go, and as the
  // refill knows just Pink and Green and must not bring Green back, seven Pink dots arrive.
  EXPECT_EQ(Count([](const Dot& dot) { return dot.Is(Pink); }), 7);
  EXPECT_TRUE(IsWhole());
}

TEST_F(MovesTest, SevenDotsEarnAFirecrackerFromTheSixthLevelOn) {
  Open({.board = kBoard, .level = 5});
  Play({{0, 0}, {6, 0}});
  EXPECT_EQ(Left(Red), 92) << "a single stroke finds every dot on its way";
  EXPECT_EQ(Count(IsRocket), 0);

  // The app is stopped so that the same board can be opened afresh at the plain level, where long
  // chains do earn a firecracker.
  app.Stop();
  Open({.board = kBoard});
  Drag({{0, 0}, {6, 0}});
  app.Until("combo_X", 1);
  Settle();
  EXPECT_EQ(Count([](const Dot& dot) { return dot.rocketDirection == RocketDirection::Vertical; }),
            1);
}

TEST_F(MovesTest, TheLastMoveMayWin) {
  Open({.board = kBoard, .goals = R"([{"tile": "Red", "count": 2}])", .moves = 1});
  // The stroke takes three reds, more than the two that are asked for, with the only move there
  // is.
  Drag({{4, 0}, {6, 0}});
  app.Wait(0.1f);
  EXPECT_FALSE(Level().locks.FallingTiles.IsHeld()) << "a decided win holds back no blast";
  // The win is not reported at once: 0.4 seconds after the stroke the game still runs, and at 0.6
  // it has been won.
  app.Wait(0.3f);
  EXPECT_TRUE(Host().IsGameRunning);
  app.Wait(0.2f);
  EXPECT_TRUE(HasWon());
  app.Until("LevelSuccess");
}

TEST_F(MovesTest, ALostLevelCanBePlayedOnAndLostAgain) {
  Open({.board = kBoard, .moves = 1});
  Play({{0, 0}, {6, 0}});
  ASSERT_TRUE(app.WaitFor([this] { return !Host().IsGameRunning; }));

  PlayOn();
  EXPECT_EQ(Level().movesRemaining, Host().ExtraMoves);
  // One move is left on purpose, so that the next chain uses up the level a second time. The first
  // chain took the bottom row, which brings down the B pairs drawn above it at columns 2 and 3 and
  // at 5 and 6.
  Level().set_moves_remaining(1);
  app.Wait(1);
  Play({{2, 0}, {3, 0}});
  Hold({{5, 0}, {6, 0}});
  EXPECT_TRUE(Level().chain.IsEmpty()) << "no chain can be made without a move";
  Release();
  EXPECT_TRUE(app.WaitFor([this] { return !Host().IsGameRunning; }));
}

// Each effect gives back only its own hold on a lock, so the end of one leaves the board locked
// while another still runs.
TEST_F(MovesTest, ALockStaysOnUntilTheLastEffectThatTookItHasEnded) {
  Open({.board = {"* B Y", "R B Y", "R Y B"}});
  // Taking both reds lets the pinata above them fall to the bottom row, where its own effect takes
  // a lock.
  Drag({{0, 0}, {0, 1}});
  ASSERT_TRUE(app.WaitFor([this] { return Level().pinatas->isPinataLock(); }));
  app.Wait(1);
  // Started by hand while the pinata's effect still runs, so that the two overlap and the pinata's
  // ends first.
  Level().shuffler->shuffle_map_tiles();

  ASSERT_TRUE(app.WaitFor([this] { return !Level().pinatas->isPinataLock(); }));
  EXPECT_TRUE(Level().locks.EverythingLock.IsHeld()) << "the shuffle still has the board";
  Settle();
  EXPECT_FALSE(Level().locks.EverythingLock.IsHeld());
  EXPECT_TRUE(Level().AcceptsChains());
}

TEST_F(MovesTest, TheLastMoveHoldsTheBoardPastALongChainsLockAndPlayOnFreesIt) {
  Open({.board = kBoard, .moves = 1});
  Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
  // Long enough for the chain's own lock to be over and short enough for the loss not to have come
  // yet. What still holds the board must then come from the last move.
  app.Wait(0.6f);
  ASSERT_TRUE(Level().lifecycle.IsPlaying()) << "the loss is still to come";
  EXPECT_TRUE(Game().Holds().IsHeld());
  EXPECT_TRUE(Game().Holds().AreBoostersHeld());
  ASSERT_TRUE(app.WaitFor([this] { return !Host().IsGameRunning; }));

  PlayOn();
  EXPECT_FALSE(Game().Holds().IsHeld());
  EXPECT_FALSE(Level().isInputLocked());
  EXPECT_TRUE(Game().CanInteractBooster());
  EXPECT_TRUE(Level().AcceptsChains());
}

TEST_F(MovesTest, ADeadBoardIsShuffledBeforeThePlayerGoesOn) {
  // The two new dots land apart, and no other neighbours match.
  Open({.board = {"Y . B", "B P R", "R R B"}});
  // After the fall the columns read B Y and a new dot, P and a new dot, and B R B from the bottom
  // up. The new dots lie at {0, 2} and {1, 1}, which touch only at a corner.
  Drag({{0, 0}, {1, 0}});
  app.Wait(1);
  EXPECT_FALSE(Level().AcceptsChains());
  Settle();
  EXPECT_TRUE(are_plays_available(Level().board));
  EXPECT_TRUE(IsWhole());
  EXPECT_TRUE(Level().AcceptsChains());
}

TEST_F(MovesTest, BoostersCollectOnceAndSpendNoMove) {
  Open({.board = {"R R R R R", "R R R R R", "R R R R R"}});
  // Has to follow Open, which builds the palette. With Red as the sole colour the board stays all
  // red, so each booster's share can be read off the goal: 10 for two uses of Remove and 15 for
  // the full board.
  Level().palette.tilesInUse = {Red};
  UseBooster(PlatformGames::Remove);
  UseBooster(PlatformGames::Remove);
  EXPECT_EQ(Left(Red), 99 - 10);
  UseBooster(PlatformGames::Complete);
  EXPECT_EQ(Left(Red), 99 - 10 - 15);
  UseBooster(PlatformGames::Shuffle);

  EXPECT_EQ(Level().movesRemaining, 20);
  EXPECT_TRUE(IsWhole());
  EXPECT_FALSE(Game().ApplyBooster(PlatformGames::Joker));
}

TEST_F(MovesTest, PastTheListTheHostIsToldTheLevelThatIsPlayed) {
  // Level 12 introduces the cameras, so the cycle passes over it to 13.
  Open(kRecord.levels.Count(app.System().assets) + 2);
  // levelNumber counts from 0 while the host is given a number that counts from 1, so level 13
  // appears as 12 here.
  EXPECT_EQ(Level().levelNumber, 12);
  EXPECT_EQ(Host().CurrentGameGldLevel, 13);
}

TEST_F(MovesTest, AnotherLevelInTheSameSceneStartsClean) {
  Open(80);
  Hold({{0, 0}});
  // The level changes while a finger is still down, so the release that follows reaches a board
  // that never saw the press.
  Game().PlayLevel(kPlainLevel);
  Release();
  app.Wait(1);
  EXPECT_TRUE(Level().board.CameraList.empty() && Level().board.GiftList.empty());
  EXPECT_FALSE(app.Sees("DuvireDizo_Charge"));
  EXPECT_TRUE(IsWhole());
  EXPECT_TRUE(Game().CanInteractBooster());
}

TEST_F(MovesTest, TestKeysDoNothingForPlayers) {
  Open({.board = kBoard});
  for (const char key : {'a', 's', 'r', ' '}) {
    app.PressKey(Key{key});
  }
  app.Wait(2);
  EXPECT_EQ(Count(IsRocket), 0);
}

struct DebugMovesTest : RunningLevel {
  DebugMovesTest()
      : RunningLevel({.platform = {.debug = true},
                      .prepare = [](Platform& platform) { platform.log.SetSink(nullptr); }}) {}
};

TEST_F(DebugMovesTest, TestKeysMakeFirecrackers) {
  Open({.board = kBoard});
  for (const char key : {'a', 's', 'r', ' '}) {
    app.PressKey(Key{key});
    // Each key gets a few frames of its own before the next, so that four presses make four
    // firecrackers.
    app.Wait(0.3f);
  }
  app.Wait(2);
  EXPECT_EQ(Count(IsRocket), 4);
}

struct ScreenShapeTest : RunningLevel, testing::WithParamInterface<Vec2i> {
  ScreenShapeTest() : RunningLevel({.windowSize = GetParam()}) {}
};

TEST_P(ScreenShapeTest, TheBoardLiesBetweenTheBars) {
  Open({.board = GridDrawing(10, "o o o o o o o o")});
  const Rect area = Game().BoardArea();
  const Vec2 low = Level().view->GlobalPositionOf({0, 0});
  // The distance between neighbouring dots in x and y at once. Half of it added beyond the corner
  // dots {0, 0} and {7, 9} gives the outer edges of the 8 by 10 board.
  const Vec2 pitch = Level().view->GlobalPositionOf({1, 1}) - low;
  EXPECT_GE(pitch.x, 110);
  EXPECT_TRUE(area.Contains(low - pitch / 2.f));
  EXPECT_TRUE(area.Contains(Level().view->GlobalPositionOf({7, 9}) + pitch / 2.f));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeTest,
                         testing::Values(Vec2i{540, 960}, Vec2i{450, 1000}, Vec2i{720, 960}));

}  // namespace
}  // namespace mm::connect_dots
