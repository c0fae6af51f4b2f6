/*
 * Plays whole levels through the pointer, the booster buttons and the keyboard, then looks at the
 * pipes, the move count, the sounds and the scenes that follow. A test puts a drawn level in place
 * of a plain one or opens one by number, and drags across cells whose screen points come from the
 * board view at that moment. Scenes run on in app time, so results that come with an animation are
 * waited for before they are checked.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/draw/image.h"
#include "engine/input/input_router.h"
#include "engine/scene/display.h"
#include "games/common/board_frame.h"
#include "games/pipe_connect/game_record.h"
#include "games/pipe_connect/game_scene.h"
#include "games/pipe_connect/level_manager.h"
#include "games/pipe_connect/touch_manager.h"
#include "games/pipe_connect/views/board_view.h"
#include "games/pipe_connect/views/hand_tutorial.h"
#include "games/pipe_connect/views/pipe_tile.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/records/game_id.h"
#include "hosting/scene_names.h"
#include "tests/pipe_connect/drawn_levels.h"
#include "tests/support/running_level.h"
#include "tools/drive/level_player.h"

namespace mm::pipe_connect {
namespace {

// On the WithDetour board these two straight ways join both pairs but leave {2, 1} and {2, 2}
// empty, so drawing both does not win.
const Cells kStraightRed{{0, 0}, {0, 1}, {0, 2}};
const Cells kStraightBlue{{1, 0}, {1, 1}, {1, 2}};

// The real app with a level open, played through the pointer.
class PipeLevel : public RunningLevel {
 protected:
  // Level 1 brings the tutorial, which holds back other pairs, so drawn levels take the place of
  // level 2.
  static constexpr int kPlainLevel = 2;

  explicit PipeLevel(HarnessOptions options = {})
      : RunningLevel(game_id::kPipeConnect, std::move(options)) {}

  // The drawn level has to be mounted before the start, as it is read on the way in. The intro may
  // still run on return, so a test that wants to drag calls UntilInput first.
  void Launch(const spawnLevel& level) {
    app.System().assets.Mount("level", {{kLevels.PathOf(kPlainLevel), ToJson(level)}});
    StartAtLevel(app, game_id::kPipeConnect, kPlainLevel);
  }

  using RunningLevel::Open;
  void Open(const spawnLevel& level) { Open(kLevels, kPlainLevel, ToJson(level)); }

  void Hold(const Cells& cells) {
    std::vector<Vec2> points;
    for (const Cell cell : cells) {
      points.push_back(PointOf(cell));
    }
    app.Hold(points);
  }

  void Drag(const Cells& cells) {
    Hold(cells);
    app.Release();
  }

  void UseHelp() {
    app.Tap("Booster3");
    app.Tap("UseBooster");
    // Help may fill the board and end the level, and then there is no input to wait for, so either
    // outcome stops the wait. A failed assertion here returns from this helper alone, and the test
    // goes on.
    ASSERT_TRUE(app.WaitFor([this] { return Game().AcceptsInput() || !Level().IsPlaying(); }));
  }

  PipeConnect_LevelManager& Level() const { return Scene<PipeConnect_LevelManager>(); }
  GameScene& Game() const { return Scene<GameScene>(); }
  InputRouter& Input() const { return app.Application().Input(); }
  Vec2 PointOf(Cell cell) const { return Level().view->GlobalPositionOf(cell); }
  // A pair that has not been drawn counts one cell, so an untouched pipe reads as 1 and not 0.
  size_t LengthOf(int pair) const { return Level().pipes.PipeOf(pair).size(); }
  int Moves() const { return Game().Hud().GetMovesData(); }
  std::optional<Cell> CellOfHand() const {
    const Node* hand = Level().handPointer->FindByName("Hand");
    return hand ? Level().view->CellAt(hand->GlobalPosition()) : std::nullopt;
  }

  // How many of the recent sounds have a name that starts so.
  int Heard(const std::string& name) const {
    return std::ranges::count_if(app.Application().Audio().RecentSounds(), [&](const Sound& sound) {
      return sound.starts_with("pipe_connect/" + name);
    });
  }

 private:
  bool TakesInput() const override { return Level().touchManager->AcceptsInput(); }
};

class DebugPipeLevel : public PipeLevel {
 protected:
  DebugPipeLevel() : PipeLevel({.platform = {.debug = true}}) {}
};

TEST_F(PipeLevel, PastTheListTheHostHearsThePlayersLevelAndTheListRepeats) {
  const int count = kLevels.Count(app.System().assets);
  Open(count + 1);
  EXPECT_EQ(Level().levelNumber, 10);
  EXPECT_EQ(Game().Host().CurrentGameGldLevel, count + 1);
  // Levels 51 and 91 both play 11 and 90 plays 50: past a list of 50 the repeat is 40 levels long,
  // 11 to 50, and leaves out the first ten.
  for (const auto& [level, played] : {std::pair{50, 50}, {51, 11}, {90, 50}, {91, 11}}) {
    EXPECT_EQ(CycledLevel(level, 50), played);
  }
}

TEST_F(PipeLevel, JoinedPairsWithGapsShowTheHintAndTheLastMoveStillWins) {
  // Three moves cover the two straight pipes and the detour. The detour fills the last two cells
  // and spends the last move at once, so the win has to be judged before the lack of moves.
  Open(WithDetour(3));
  Drag(kStraightRed);
  Drag(kStraightBlue);
  app.Wait(0.5f);
  EXPECT_TRUE(app.Sees("FillHint"));
  EXPECT_TRUE(Level().IsPlaying());

  Hold(Level().board.getPathFromIndex(kBlue));
  EXPECT_FALSE(app.Sees("FillHint"));
  app.Release();
  EXPECT_EQ(Moves(), 0);
  app.Until(level_scenes::kSuccess);
}

TEST_F(PipeLevel, PlayOnKeepsTheBoardAndCanBeLostAgain) {
  // The single move goes on red, which brings the offer. Playing on gives five moves and leaves
  // red joined; the five blue drags, one by itself and four in the loop, start afresh from the
  // hole and cost one each, 5 down to 0.
  Open(WithDetour(1));
  app.Get<DataManager>().addCash(10000);
  Drag(kStraightRed);
  app.Tap("PlayOn");
  UntilInput();
  EXPECT_EQ(Moves(), 5);
  EXPECT_TRUE(Level().pipes.IsComplete(kRed));

  Drag(kStraightBlue);
  EXPECT_EQ(Moves(), 4) << "the very first press counts";
  for (int move = 0; move < 4; ++move) {
    Drag(kStraightBlue);
  }
  app.Until(level_scenes::kFailBanner);
  EXPECT_FALSE(Game().Host().IsGameRunning);
}

TEST_F(PipeLevel, ACancelledDragIsCountedAndMayWin) {
  Open(TwoPairs());
  for (const int pair : {kRed, kBlue}) {
    Hold(Level().board.getPathFromIndex(pair));
    // A cancelled press ends the drag as a release would: two drags take 10 moves to 8, and the
    // stored solutions cover all ten cells.
    Input().Cancel();
  }
  EXPECT_EQ(Moves(), 8);
  app.Until(level_scenes::kSuccess);
}

TEST_F(PipeLevel, AFastStrokeSkipsNoCellAndARestingFingerChangesNothing) {
  Open(TwoPairs());
  Input().Press(PointOf({0, 0}));
  // The two jumps pass over {0, 1} and {1, 2}, which have to be filled in: three cells upwards and
  // two more to the right make five.
  Input().Move(PointOf({0, 2}));
  Input().Move(PointOf({2, 2}));
  app.Release();
  EXPECT_EQ(LengthOf(kRed), 5u);

  Hold({{1, 2}});
  app.Wait(0.3f);
  EXPECT_EQ(LengthOf(kRed), 5u);
}

TEST_F(PipeLevel, AJoinedPipeChimesCellByCellUntilItIsErased) {
  Open(WithDetour());
  Drag(kStraightRed);
  app.Wait(0.5f);
  EXPECT_EQ(Heard("add"), 2);
  EXPECT_EQ(Heard("chain"), 3);
  EXPECT_EQ(Heard("connection"), 2);
  EXPECT_EQ(Heard("highlight"), 0);

  // The tap starts the chime again, and erasing the pipe from its hole stops it after one cell: 3
  // + 1 chain sounds, where a full second run would make 6.
  Drag({{0, 1}});
  Drag({{0, 0}});
  app.Wait(0.5f);
  EXPECT_EQ(Heard("highlight"), 1);
  EXPECT_EQ(Heard("connection"), 2) << "a tap joins nothing";
  EXPECT_EQ(Heard("chain"), 4);
  EXPECT_EQ(Heard("misc_1"), 1);
}

TEST_F(PipeLevel, HelpCostsNoMoveClearsTheHintAndMayWin) {
  // Three straight drags leave {2, 2} and {2, 3} empty and 7 of 10 moves. Blue is joined by then,
  // yet help redraws it along its stored detour, which fills both cells.
  Open(Drawn({"R B b", "r b b", "R B .", "Y y Y"}, {". . <", "^ > ^", "^ ^ .", "> > ."}));
  Drag({{0, 0}, {2, 0}});
  Drag({{0, 1}, {0, 3}});
  Drag({{1, 1}, {1, 3}});
  app.Until("FillHint");
  EXPECT_FALSE(Game().ApplyBooster(PlatformGames::Shuffle));
  UseHelp();
  EXPECT_EQ(Moves(), 7);
  EXPECT_FALSE(app.Sees("FillHint"));
  app.Until(level_scenes::kSuccess);
}

TEST_F(PipeLevel, ACellIsTintedWhileAPipeRunsThroughItAndMarkedWhereHelpLaidOne) {
  Open(TwoPairs());
  const auto tint = [this](Cell cell) {
    return Level().view->TileAt(cell).FindByName("Background")->OwnColor();
  };
  const Color rest = tint({2, 1});
  Hold({{0, 0}});
  EXPECT_NE(tint({0, 0}), rest) << "a hole that the finger holds";
  app.Release();
  EXPECT_EQ(tint({0, 0}), rest);

  Drag({{0, 0}, {0, 1}});
  EXPECT_NE(tint({0, 1}), rest);
  UseHelp();
  ASSERT_TRUE(Level().pipes.IsComplete(kRed));
  const Color red = TintOf(Level().board.ColorOf(kRed));
  // Alpha is levelled first, so that a translucent mark still compares equal to the pair's colour.
  EXPECT_EQ(tint({1, 2}).WithAlpha(1), red);
  Drag({{0, 0}});
  EXPECT_EQ(tint({1, 2}), rest) << "a pipe that is taken away";
}

TEST_F(PipeLevel, TheBotFindsItsRoutesOnABoardWithoutAStoredSolution) {
  // Joining both pairs the shortest way covers 2 + 3 of the nine cells, so the bot has to find a
  // detour to win.
  Launch({.holes = {{0, 3}, {6, 8}}, .gridSize = 3, .moveCount = 10});
  EXPECT_TRUE(PlayLevel(app));
}

TEST_F(PipeLevel, HelpLeavesAPairWithoutASolutionUncut) {
  spawnLevel level = TwoPairs();
  // The new arrow leads red's first hole off the grid, so red has no stored solution. The first
  // help therefore goes to blue, and the second finds nothing to lay and must leave red's three
  // cells.
  level.currLevel->directions.back() = "< ^ . .";
  Open(level);
  Drag({{0, 0}, {0, 2}});
  UseHelp();
  EXPECT_TRUE(Level().pipes.IsComplete(kBlue));
  UseHelp();
  EXPECT_EQ(LengthOf(kRed), 3u);
}

TEST_F(PipeLevel, TheBoardTakesNoInputUnderTheBoosterOverlay) {
  Open(TwoPairs());
  app.Tap("Booster3");
  app.Tap("UseBooster");
  EXPECT_FALSE(Level().touchManager->AcceptsInput());
  // A drag under the overlay is dropped and not kept for later; the same drag counts once input is
  // back.
  Drag({{1, 0}, {1, 1}});
  EXPECT_EQ(LengthOf(kBlue), 1u);
  UntilInput();
  Drag({{1, 0}, {1, 1}});
  EXPECT_EQ(LengthOf(kBlue), 2u);
}

// The level's intro keeps the booster buttons shut as it does the board, so that no overlay opens
// under it; an overlay cancelled afterwards gives the board back.
TEST_F(PipeLevel, TheBoosterOverlayOpensOnlyAfterTheIntroAndItsCancelFreesTheBoard) {
  Launch(TwoPairs());
  EXPECT_FALSE(Game().CanInteractBooster());
  UntilInput();
  app.Tap("Booster3");
  EXPECT_FALSE(Level().touchManager->AcceptsInput());
  app.Tap("CancelBooster");
  UntilInput();
  Game().CloseUseBoosterPopup();
  EXPECT_TRUE(Level().touchManager->AcceptsInput()) << "closing a closed overlay changes nothing";
  Drag({{1, 0}, {1, 1}});
  EXPECT_EQ(LengthOf(kBlue), 2u);
}

TEST_F(PipeLevel, TheSpaceBarDoesNothingForPlayers) {
  Open(TwoPairs());
  app.PressKey(Key::Space);
  EXPECT_EQ(LengthOf(kRed), 1u);
}

TEST_F(DebugPipeLevel, TheSpaceBarHelpsOnlyWhileTheBoardIsFree) {
  // The single move has to last until blue's drag: neither pressing and releasing blue's hole nor
  // the help may cost it. The unfinished blue pipe then spends it and ends the level.
  Launch(TwoPairs(1));
  app.Wait(0.2f);
  app.PressKey(Key::Space);
  EXPECT_EQ(LengthOf(kRed), 1u) << "in the intro";

  UntilInput();
  Hold({{1, 0}});
  app.PressKey(Key::Space);
  EXPECT_EQ(LengthOf(kRed), 1u) << "in a drag";

  app.Release();
  app.PressKey(Key::Space);
  EXPECT_TRUE(Level().pipes.IsComplete(kRed));

  Drag({{1, 0}, {1, 1}});
  app.Until("PlayOn");
  app.PressKey(Key::Space);
  EXPECT_FALSE(Level().pipes.IsComplete(kBlue)) << "after the end";
}

// The parameters are the window's size and a level: a small board and a large one.
class PipeBoardShape : public PipeLevel,
                       public testing::WithParamInterface<std::tuple<Vec2i, int>> {
 protected:
  // The framework sets the parameter before it builds the fixture, so the window's size can be
  // read here, in time for the app's start.
  PipeBoardShape() : PipeLevel({.windowSize = std::get<0>(GetParam())}) {}
};

// The board fills the width or the height between the HUD and the booster bar.
TEST_P(PipeBoardShape, TheBoardFillsTheWidthOrTheFreeHeight) {
  constexpr float kFilled = 0.95f;
  // The frame's rim and shadow reach a little past the cells' outline.
  constexpr float kOverhang = 1.05f;
  Open(std::get<1>(GetParam()));
  const Rect area = Game().BoardArea();
  // Starts inside out, with min at the area's far corner, so that the images' own bounds replace
  // it.
  Rect frame{Vec2(area.max), Vec2(area.min)};
  for (const Image* piece : Level().view->FindAll<BoardFrame>().front()->FindAll<Image>()) {
    frame.min = glm::min(frame.min, piece->GlobalBounds().min);
    frame.max = glm::max(frame.max, piece->GlobalBounds().max);
  }
  const Vec2 filled = frame.Size() / area.Size();
  EXPECT_GE(std::max(filled.x, filled.y), kFilled);
  EXPECT_LE(std::max(filled.x, filled.y), kOverhang);
}

INSTANTIATE_TEST_SUITE_P(Windows, PipeBoardShape,
                         testing::Combine(testing::Values(Vec2i{540, 960}, Vec2i{540, 1200},
                                                          Vec2i{720, 960}),
                                          testing::Values(4, 46)),
                         [](const auto& shape) {
                           const Vec2i window = std::get<0>(shape.param);
                           return fmt::format("{}x{}_level{}", window.x, window.y,
                                              std::get<1>(shape.param));
                         });

TEST_F(PipeLevel, TheTutorialTeachesThreePairsInTurn) {
  Open(1);
  const Board& board = Level().board;
  const PipeConnect_HandTutorial& hand = *Level().handPointer;
  for (int pair = 0; pair < 3; ++pair) {
    for (const Cell cell : board.getPathFromIndex(pair)) {
      ASSERT_TRUE(app.WaitFor([&] { return hand.IsShown() && CellOfHand() == cell; }));
    }
    // The next pair is refused while this one is taught, even the fourth, which has no lesson of
    // its own. Holding the taught route hides the hand, and the release brings on the next lesson,
    // if there is one.
    Drag(board.getPathFromIndex(pair + 1));
    EXPECT_EQ(LengthOf(pair + 1), 1u);
    Hold(board.getPathFromIndex(pair));
    EXPECT_FALSE(hand.IsShown());
    app.Release();
  }
  EXPECT_FALSE(hand.IsShown());
  Drag(board.getPathFromIndex(3));
  app.Until(level_scenes::kSuccess);
}

// The lesson's pipe may be drawn from either of its holes.
TEST_F(PipeLevel, TheTutorialTakesAPipeDrawnFromItsOtherEnd) {
  Open(1);
  const Board& board = Level().board;
  Cells backwards = board.getPathFromIndex(0);
  std::ranges::reverse(backwards);
  Drag(backwards);
  EXPECT_TRUE(Level().pipes.IsComplete(0));
  const Cell next = board.getPathFromIndex(1).front();
  EXPECT_TRUE(app.WaitFor([&] { return Level().handPointer->IsShown() && CellOfHand() == next; }));
}

TEST_F(PipeLevel, TheHandFollowsTheBoardToItsNewPlaceWhenTheWindowChanges) {
  Open(1);
  // The cells move on the screen with the new size. CellOfHand reads the view as it is now, so a
  // hand still on its old points would show up at wrong cells or at none.
  app.Application().Display().SetWindowSize({720, 960});
  for (const Cell cell : Level().board.getPathFromIndex(0)) {
    ASSERT_TRUE(app.WaitFor([&] { return CellOfHand() == cell; }));
  }
}

// A route of three cells: the hand rests at the first for 0.5 s (it first moves to that cell
// itself), steps on every 0.3 s, is lifted as it sets off for the last, and starts over at the
// first as it gets there.
TEST_F(PipeLevel, TheHandRestsAtTheFirstCellStepsAlongTheRouteAndStartsOver) {
  Open(TwoPairs());
  const Cells route{{0, 0}, {0, 1}, {0, 2}};
  std::vector<Vec2> points;
  for (const Cell cell : route) {
    points.push_back(Level().view->PositionOf(cell));
  }
  Level().handPointer->setTileMatch(points);

  struct Moment {
    float seconds;
    Cell cell;
    bool lifting;
  };
  float now = 0;
  // The hand leaves the first cell at 0.5 s and the second at 0.8, starts over at 1.1 and leaves
  // again at 1.6, so four of the five samples fall 0.05 s before a change.
  for (const auto& [seconds, cell, lifting] : {Moment{0.45f, route[0], false},
                                               {0.75f, route[1], false},
                                               {1.05f, route[2], true},
                                               {1.4f, route[0], false},
                                               {1.85f, route[1], false}}) {
    // The exchange hands back the time of the last sample, so this waits just the difference, such
    // as 0.75 - 0.45 = 0.3 s.
    app.Wait(seconds - std::exchange(now, seconds));
    EXPECT_EQ(CellOfHand(), cell) << "at " << seconds << " s";
    EXPECT_EQ(Level().handPointer->FindByName("Hand")->Alpha() < 1, lifting)
        << "at " << seconds << " s";
  }
}

// A level file that is refused leaves no board; what the HUD may still ask of the game meanwhile
// does nothing, and the player is taken home.
TEST(PipeBrokenLevel, AsksOfTheMissingBoardDoNothingOnTheWayHome) {
  Harness app;
  app.System().assets.Mount("level", {{kRecord.levels.PathOf(1), R"({"width": "wide"})"}});
  StartAtLevel(app, game_id::kPipeConnect, 1);
  // The scene is caught as soon as it exists, since home soon replaces it; the reference below
  // holds only until then.
  ASSERT_TRUE(app.WaitFor([&] { return bool(app.Find<GameScene>()); }));
  GameScene& game = *app.Find<GameScene>();
  EXPECT_FALSE(game.ApplyBooster(PlatformGames::Complete));
  game.PlayOn(FailMode::OutOfMoves);
  const auto isHome = [&] {
    const auto home = app.Find<HomeManager>();
    return home && !app.Find<GameScene>() && home->IsHomeShownAndInteractable();
  };
  EXPECT_TRUE(app.WaitFor(isHome)) << app.Tree();
}

}  // namespace
}  // namespace mm::pipe_connect
