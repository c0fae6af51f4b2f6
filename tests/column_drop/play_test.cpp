#include <fmt/format.h>

#include <string>

#include "core/data/data_manager.h"
#include "engine/draw/image.h"
#include "engine/input/input_router.h"
#include "engine/scene/display.h"
#include "games/common/board_frame.h"
#include "games/common/tutorial_hand.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/port/game_interactions_manager.h"
#include "running_level.h"
#include "tools/drive/level_player.h"

namespace mm::column_drop {
namespace {

class ColumnDropPlayTest : public RunningLevel {};

TEST_F(ColumnDropPlayTest, ADropThatClearsTheBoardWinsWithTheMovesLeft) {
  OpenBoard(R"("moves": 5, "board": ["...", "...", "1.1"], "queue": [1])");
  Drop(1);
  EXPECT_TRUE(app.WaitFor([this] { return !Host().IsGameRunning; }, 3));
  EXPECT_TRUE(app.Sees("LevelSuccess") || app.Until("LevelSuccess").IsVisible());
}

// A first level served narrower than its lesson: the hand has no column to point at, and stays
// away rather than look past the board's edge.
TEST_F(ColumnDropPlayTest, AFirstLevelNarrowerThanItsLessonKeepsItsHandAway) {
  Open(kRecord.levels, 1, R"({"moves": 5, "board": [".", ".", "1"], "queue": [1]})");
  app.Wait(3);
  EXPECT_TRUE(Host().IsGameRunning);
  EXPECT_FALSE(app.Find<TutorialHand>()->IsShown());
}

// An undo gives back exactly the board before the drop: bombs, their start amounts and nails
// included, and no bomb counter one too high, also when firecrackers struck after the drop.
class ColumnDropUndoTest : public RunningLevel, public testing::WithParamInterface<bool> {};

TEST_P(ColumnDropUndoTest, RestoresTheBoardExactly) {
  const bool firecrackersBetween = GetParam();
  OpenBoard(R"("moves": 9, "board": ["....", "....", "2.3.", "1.34"], "queue": [5, 5],
               "nails": ["....", "....", "n...", "...."],
               "bombs": [{"x": 3, "y": 3, "amount": 6}])");
  const Grid before = Level().Board();
  Drop(1);
  ASSERT_EQ(Level().Board().At({3, 3}).bombAmount, 5);
  if (firecrackersBetween) UseBooster(PlatformGames::Remove);
  ASSERT_TRUE(Host().IsGameRunning);
  ASSERT_TRUE(Level().canUseUndo());
  UseBooster(PlatformGames::Undo);
  app.Wait(1);
  for (const Cell cell : before.Cells()) {
    const Block& was = before.At(cell);
    const Block& is = Level().Board().At(cell);
    EXPECT_EQ(is.state, was.state);
    EXPECT_EQ(is.bombAmount, was.bombAmount);
    EXPECT_EQ(is.startBombAmount, was.startBombAmount);
    EXPECT_EQ(is.nails, was.nails);
  }
  EXPECT_EQ(Level().Previews().Selected().state, 5);
  EXPECT_EQ(Level().getMovesRemaining(), 8);
}

INSTANTIATE_TEST_SUITE_P(FirecrackersBetween, ColumnDropUndoTest, testing::Bool());

TEST_F(ColumnDropPlayTest, TheFirecrackersClearWhatTheyHitAndTheWinIsTestedAfter) {
  OpenBoard(R"("moves": 9, "board": ["...", "...", "1.2"], "queue": [3])");
  UseBooster(PlatformGames::Remove);
  EXPECT_TRUE(app.WaitFor([this] { return !Host().IsGameRunning; }, 5));
}

// A finger held on a column drops again once the board takes drops; a held mouse button does not.
class ColumnDropHeldPress : public RunningLevel, public testing::WithParamInterface<bool> {};

TEST_P(ColumnDropHeldPress, RepeatsOnlyForAFinger) {
  const bool byFinger = GetParam();
  OpenBoard(R"("moves": 9, "board": ["...", "...", "...", "...", "...", "1.2"],
               "queue": [3, 4, 5, 3, 4, 5])");
  InputRouter& input = app.Application().Input();
  input.Press(Level().View().GlobalPositionOf(Level().Board().getTopBlockOnColum(1)), byFinger);
  app.Wait(3);
  input.Release(input.PointerPosition());
  const int drops = 9 - Level().getMovesRemaining();
  if (byFinger) {
    EXPECT_GT(drops, 1);
  } else {
    EXPECT_EQ(drops, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Finger, ColumnDropHeldPress, testing::Bool());

class ColumnDropTestKeys : public RunningLevel, public testing::WithParamInterface<bool> {
 protected:
  ColumnDropTestKeys() : RunningLevel({.platform = {.debug = GetParam()}}) {}
};

TEST_P(ColumnDropTestKeys, SendSpecialsOnlyWithTheDebugOption) {
  OpenBoard(R"("moves": 9, "board": ["...", "...", "1.2"], "queue": [1, 2, 1])");
  app.PressKey(Key{'a'});
  app.Wait(1);
  EXPECT_EQ(Level().Previews().Selected().mode != MODE::SINGLE, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Debug, ColumnDropTestKeys, testing::Bool());

// A board that cannot be played is refused on load, and the player is taken home, not left on a
// dead scene.
TEST(ColumnDropBrokenLevel, LeadsHome) {
  Harness app;
  app.System().assets.Mount("level",
                            {{kRecord.levels.PathOf(1), R"({"moves": 5, "board": ["..", "1"]})"}});
  StartAtLevel(app, game_id::kColumnDrop, 1);
  const auto isHome = [&] {
    const auto home = app.Find<HomeManager>();
    return home && !app.Find<GameScene>() && home->IsHomeShownAndInteractable();
  };
  EXPECT_TRUE(app.WaitFor(isHome)) << app.Tree();
}

// The board and its previews stand between the bars, below a notch and above a home indicator.
TEST(ColumnDropSafeArea, KeepsTheBoardBetweenTheBarsOfANotchedPhone) {
  constexpr Insets kNotched{.top = 130, .bottom = 90};
  Harness app({.safeInsets = kNotched});
  constexpr int kLevel = 5;
  StartAtLevel(app, game_id::kColumnDrop, kLevel);
  ASSERT_TRUE(app.WaitFor([&] { return app.Find<LevelManager>() != nullptr; }));
  app.Wait(1);
  const Rect canvas = app.Application().Display().CanvasRect();
  const Rect window = app.Find<LevelManager>()->View().Window();
  EXPECT_LE(window.max.y, canvas.max.y - kNotched.top - GamesHUDManager::kBarHeight);
  EXPECT_GE(window.min.y, canvas.min.y + kNotched.bottom + GameInteractionsManager::kBarHeight);
}

// A board of that many columns and rows: empty but for a bottom row of two colours.
std::string EmptyBoard(int columns, int rows) {
  std::string empty, bottom;
  for (int x = 0; x < columns; ++x) {
    empty += '.';
    bottom += x % 2 ? '2' : '1';
  }
  std::string board;
  for (int y = 1; y < rows; ++y)
    board += fmt::format(R"("{}", )", empty);
  return fmt::format(R"("moves": 9, "board": [{}"{}"], "queue": [3])", board, bottom);
}

// The parameters are the window's size and the board's columns and rows.
class ColumnDropBoardShape : public RunningLevel,
                             public testing::WithParamInterface<std::tuple<Vec2i, Vec2i>> {
 protected:
  ColumnDropBoardShape() : RunningLevel({.windowSize = std::get<0>(GetParam())}) {}
};

// The board fills the width or the height of its window between the previews and the booster
// bar, with columns wide enough for a finger.
TEST_P(ColumnDropBoardShape, FillsTheWidthOrTheFreeHeight) {
  constexpr float kFilled = 0.95f;
  // The frame's rim and shadow reach a little past the cells' outline.
  constexpr float kOverhang = 1.05f;
  constexpr float kLeastTarget = 96;
  const Vec2i board = std::get<1>(GetParam());
  OpenBoard(EmptyBoard(board.x, board.y));
  const Rect window = Level().View().Window();
  Rect frame{Vec2(window.max), Vec2(window.min)};
  for (const Image* piece : Level().View().FindAll<BoardFrame>().front()->FindAll<Image>()) {
    frame.min = glm::min(frame.min, piece->GlobalBounds().min);
    frame.max = glm::max(frame.max, piece->GlobalBounds().max);
  }
  const Vec2 filled = frame.Size() / window.Size();
  EXPECT_GE(std::max(filled.x, filled.y), kFilled);
  EXPECT_LE(std::max(filled.x, filled.y), kOverhang);
  EXPECT_GE(Level().View().CellSide(), kLeastTarget);
}

INSTANTIATE_TEST_SUITE_P(Windows, ColumnDropBoardShape,
                         testing::Combine(testing::Values(Vec2i{540, 960}, Vec2i{540, 1200},
                                                          Vec2i{720, 960}),
                                          testing::Values(Vec2i{6, 7}, Vec2i{8, 10})),
                         [](const auto& shape) {
                           const Vec2i window = std::get<0>(shape.param);
                           const Vec2i board = std::get<1>(shape.param);
                           return fmt::format("{}x{}_board{}x{}", window.x, window.y, board.x,
                                              board.y);
                         });

}  // namespace
}  // namespace mm::column_drop

namespace mm::column_drop {
namespace {

class ColumnDropLossTest : public RunningLevel {
 protected:
  void PayToPlayOn() {
    app.Get<DataManager>().addCash(kPocketMoney);
    app.Tap("PlayOn");
  }

  static constexpr int kPocketMoney = 10000;
};

TEST_F(ColumnDropLossTest, OutOfMovesPlaysOnWithMoreMoves) {
  OpenBoard(R"("moves": 1, "board": ["..", "1.", "23"], "queue": [4])");
  Drop(1);
  ASSERT_TRUE(app.WaitFor([this] { return !Host().IsGameRunning; }, 3));
  PlayOn();
  EXPECT_EQ(Level().getMovesRemaining(), Host().ExtraMoves);
}

// The rows that a play-on clears split the pieces that they cut, so that no half keeps a partner.
TEST_F(ColumnDropLossTest, RowsClearedByAPlayOnLeaveNoHalfOfAPiece) {
  OpenBoard(R"("moves": 5, "board": [".", "1", "X", "X", "2"], "queue": [4],
               "links": [[{"x": 0, "y": 2}, {"x": 0, "y": 3}]])");
  Drop(0);
  ASSERT_TRUE(app.WaitFor([this] { return !Host().IsGameRunning; }, 3));
  PayToPlayOn();
  ASSERT_TRUE(app.WaitFor([this] { return Level().TakesTaps(); }, 5));
  const Grid& board = Level().Board();
  for (const Cell cell : board.Cells()) {
    EXPECT_FALSE(board.At(cell).isLinked()) << cell.x << ", " << cell.y;
  }
  EXPECT_FALSE(board.boardIsEmpty());
}

// The rows that a play-on clears may empty the board, and that wins.
TEST_F(ColumnDropLossTest, AFullBoardPlaysOnByClearingRowsThatMayWin) {
  OpenBoard(R"("moves": 5, "board": [".", "1", "2"], "queue": [4])");
  Drop(0);
  ASSERT_TRUE(app.WaitFor([this] { return !Host().IsGameRunning; }, 3));
  PayToPlayOn();
  EXPECT_TRUE(app.WaitFor([this] { return Host().IsGameRunning; }, 3));
  EXPECT_TRUE(app.WaitFor([this] { return !Host().IsGameRunning; }, 5));
  EXPECT_TRUE(Level().Board().boardIsEmpty());
}

}  // namespace
}  // namespace mm::column_drop

namespace mm::column_drop {
namespace {

// From this level on, the streak bar fills with a match in each turn and pays a move.
constexpr int kStreakLevel = 9;

class ColumnDropStreakTest : public RunningLevel {
 protected:
  void OpenStreak(const std::string& bombs) {
    Open(kRecord.levels, kStreakLevel,
         R"({"moves": 3, "board": ["..........", "..........", "11.22.33.4"],
             "queue": [1, 2, 3, 5, 5])" +
             bombs + "}");
    for (const int column : {2, 5, 8}) {
      Drop(column);
    }
  }
};

TEST_F(ColumnDropStreakTest, AFullBarSavesTheLastMove) {
  OpenStreak("");
  app.Wait(3);
  EXPECT_TRUE(Host().IsGameRunning);
  EXPECT_EQ(Level().getMovesRemaining(), 1);
}

// The move that the bar pays must not leave the level deaf to a bomb.
TEST_F(ColumnDropStreakTest, ABombThatBurstsAsTheBarPaysStillEndsTheLevel) {
  OpenStreak(R"(, "bombs": [{"x": 9, "y": 2, "amount": 3}])");
  EXPECT_TRUE(app.WaitFor([this] { return !Host().IsGameRunning; }, 4));
}

}  // namespace
}  // namespace mm::column_drop
