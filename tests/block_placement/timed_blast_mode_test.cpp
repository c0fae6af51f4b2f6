#include <gtest/gtest.h>

#include "games/block_placement/settings_file.h"
#include "games/block_placement/template/game_play_settings.h"
#include "games/block_placement/template/progress_record.h"
#include "games/block_placement/views/counter_bomb.h"
#include "games/block_placement/views/time_mode_progress_bar.h"
#include "hosting/scene_names.h"
#include "platform/preferences.h"
#include "tests/block_placement/block_level.h"

namespace mm::block_placement {
namespace {

using Orvane::GameOverReason;

constexpr int kInitialTime = 30;
constexpr int kBombCounter = 9;
constexpr int kBombEvery = 5;

// The 9×9 mode with the time bar, counter bombs and the advanced shapes all on, as a settings file
// sets them; the advanced plus joins the pool four times.
constexpr const char* kTimedBlastSettings = R"({
  "mode_9X9": {"addTimeLimits": true, "addBombs": true, "advancedShapeAllowed": true,
               "timeSettings": {"initialTime": 30, "addSecondsOnLineBreak": 10},
               "blastSettings": {"blastModeCounter": 9, "addBombAfterMoves": 5}},
  "advancedBlockShapesInfo": [
    {"name": "Plus", "blockShape": [".#.", "###", ".#."], "blockSpriteTag": "b3",
     "spawnProbability": 4},
    {"name": "Never", "blockShape": ["#"], "blockSpriteTag": "b9", "spawnProbability": 0}]})";

class TimedBlastMode : public BlockLevelTest {
 protected:
  // Every start of the app ships the settings, so that a second start plays the mode again.
  TimedBlastMode()
      : BlockLevelTest({.prepare = [](Platform& platform) {
          platform.assets.Mount("settings", {{Orvane::kSettingsFile, kTimedBlastSettings}});
        }}) {}

  const TimeModeProgresssBar& Bar() const { return *Level().TimeBar(); }
  std::vector<Orvane::BombInfo> Bombs() const { return Level().Rules().GetAllBombInfo(); }
  Bomb* BombViewAt(const Orvane::BombInfo& bomb) const {
    return CellAt({bomb.columnId, bomb.rowId}).thisBomb.Get();
  }
  std::optional<Orvane::ProgressData> Saved() {
    return Orvane::GameProgressTracker(app.Prefs()).GetGameProgress(Orvane::GameMode::Mode_9X9);
  }
  void PlaceQuietly(int times) {
    for (int placed = 0; placed < times; ++placed) {
      BlockLevelTest::PlaceQuietly(placed % RarizOrud_LevelManager::kSlots);
    }
  }
};

// The bar loses a second each second and its fill follows over that second; at 0 it stops, and
// the level goes on. A pause holds it.
TEST_F(TimedBlastMode, TheTimeBarCountsDownToZeroAndEndsNothing) {
  OpenEmpty();
  const int left = Bar().GetRemainingTimer();
  EXPECT_LT(left, kInitialTime) << "the bar started with the level, under the goal intro";
  app.Wait(1);
  EXPECT_EQ(Bar().GetRemainingTimer(), left - 1);
  EXPECT_GT(Bar().ShownFill(), Bar().GetFillAmount()) << "the fill trails by up to a second";

  Level().PauseGame();
  app.Wait(2);
  EXPECT_EQ(Bar().GetRemainingTimer(), left - 1);
  EXPECT_FALSE(Bar().IsTicking());
  Level().ResumeGame();

  app.Wait(static_cast<float>(left) + 1.5f);
  EXPECT_EQ(Bar().GetRemainingTimer(), 0);
  EXPECT_FLOAT_EQ(Bar().ShownFill(), 0);
  EXPECT_FALSE(Bar().IsTicking());
  EXPECT_FALSE(app.Sees(level_scenes::kFailBanner));
  EXPECT_TRUE(Level().AcceptsPieces());
}

// After every fifth placement a counter bomb fills a free cell at 9; every placement after counts
// it down, on the board and in the saved game, and the next game of the mode takes up the time
// the saved one had left.
TEST_F(TimedBlastMode, ACounterBombComesEveryFifthPlacementAndCountsDown) {
  OpenEmpty();
  PlaceQuietly(kBombEvery - 1);
  EXPECT_TRUE(Bombs().empty());
  PlaceQuietly(1);
  ASSERT_EQ(Bombs().size(), 1u);
  const Orvane::BombInfo first = Bombs().front();
  EXPECT_EQ(first.remainCounter, kBombCounter);
  ASSERT_TRUE(BombViewAt(first));
  EXPECT_EQ(BombViewAt(first)->remainingCounter, kBombCounter);
  EXPECT_FALSE(Level().Rules().board().At({first.columnId, first.rowId}).isAvailable());

  PlaceQuietly(1);
  EXPECT_EQ(Bombs().front().remainCounter, kBombCounter - 1);
  EXPECT_EQ(BombViewAt(first)->remainingCounter, kBombCounter - 1);
  app.Wait(1);
  const std::optional<Orvane::ProgressData> saved = Saved();
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->allBombInfo.size(), 1u);
  EXPECT_EQ(saved->allBombInfo[0].remainCounter, kBombCounter - 1);
  EXPECT_EQ(saved->totalShapesPlaced, kBombEvery + 1);
  EXPECT_EQ(saved->remainingTimer, Level().GetRemainingTimer());
  ASSERT_GT(saved->remainingTimer, 4);

  app.Stop();
  Open(kPlainLevel);
  EXPECT_LE(Bar().GetRemainingTimer(), saved->remainingTimer);
  EXPECT_GE(Bar().GetRemainingTimer(), saved->remainingTimer - 4) << "less the intro's seconds";
}

// Undo takes the piece back but leaves the counter bombs as they are, the one its placement
// brought too.
TEST_F(TimedBlastMode, UndoLeavesCounterBombsAsTheyAre) {
  OpenEmpty();
  PlaceQuietly(kBombEvery);
  ASSERT_EQ(Bombs().size(), 1u);
  ASSERT_TRUE(Level().canUseUndo());
  Level().undoLastPlacedBlock();
  ASSERT_EQ(Bombs().size(), 1u);
  EXPECT_EQ(Bombs().front().remainCounter, kBombCounter);
}

// The rescue of a bomb blast takes the bombs at 4 or less away and keeps the others; the cells
// are free again.
TEST_F(TimedBlastMode, TheBombRescueRemovesTheCriticalBombs) {
  OpenEmpty();
  PlaceQuietly(2 * kBombEvery);
  ASSERT_EQ(Bombs().size(), 2u);
  const Orvane::BombInfo old =
      Bombs()[0].remainCounter < Bombs()[1].remainCounter ? Bombs()[0] : Bombs()[1];
  EXPECT_EQ(old.remainCounter, kBombCounter - kBombEvery);
  Level().PerfromRescueAction(GameOverReason::BOMB_BLAST);
  ASSERT_EQ(Bombs().size(), 1u);
  EXPECT_EQ(Bombs().front().remainCounter, kBombCounter);
  EXPECT_TRUE(Level().Rules().board().At({old.columnId, old.rowId}).isAvailable());
  app.Wait(0.5f);
  EXPECT_FALSE(CellAt({old.columnId, old.rowId}).thisBomb);
  EXPECT_FALSE(app.Find<Bomb>() == nullptr) << "the other bomb stays";
}

// Time running out is rescued with 15 s more, up to a full bar, while the pieces still fit; a
// game over stops the bar. A filled grid is rescued by emptying its three middle rows and
// columns, stars apart.
TEST_F(TimedBlastMode, TheTimeAndGridRescues) {
  Open(kRecord.levels, kPlainLevel,
       R"({"board": ["#..#.....", "....#....", ".........", "####0###.", "###.#####",
                     "#.##.####", ".........", ".........", "........#"],
           "goldenTileOverride": 400})");
  app.Wait(3);
  const int left = Bar().GetRemainingTimer();
  Level().PerfromRescueAction(GameOverReason::TIME_OVER);
  EXPECT_EQ(Bar().GetRemainingTimer(), kInitialTime) << "15 s more, clamped to the full bar";
  EXPECT_LT(left, kInitialTime);
  EXPECT_TRUE(Level().Rules().board().At({0, 3}).isFilled) << "the pieces fit: no lines clear";
  ASSERT_TRUE(Bar().IsTicking());
  Level().OnGameOver();
  EXPECT_FALSE(Bar().IsTicking()) << "a game over stops the bar";

  Level().PerfromRescueAction(GameOverReason::GRID_FILLED);
  const Orvane::Board& board = Level().Rules().board();
  const Cell star{4, 3};
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const bool middle = (x >= 3 && x <= 5) || (y >= 3 && y <= 5);
      if (middle) EXPECT_EQ(board.At({x, y}).isFilled, (Cell{x, y} == star)) << x << "," << y;
    }
  }
  EXPECT_TRUE(board.At({0, 0}).isFilled);
  EXPECT_EQ(Level().Rules().totalLinesCompleted(), 6);
  EXPECT_EQ(Level().Rules().goals().regular, 400) << "the rescue counts for no goal";
}

// The rescue of a bar that has run out gives it 15 s that count down and show, as the bar's own
// seconds do.
TEST_F(TimedBlastMode, TheTimeRescueOfAnEmptyBarRunsItsSeconds) {
  OpenEmpty();
  app.Wait(static_cast<float>(kInitialTime) + 1.5f);
  ASSERT_EQ(Bar().GetRemainingTimer(), 0);
  ASSERT_FALSE(Bar().IsTicking());

  Level().PerfromRescueAction(GameOverReason::TIME_OVER);
  EXPECT_EQ(Bar().GetRemainingTimer(), 15);
  EXPECT_TRUE(Bar().IsTicking());
  app.Wait(1.5f);
  EXPECT_EQ(Bar().GetRemainingTimer(), 14);
  EXPECT_GT(Bar().ShownFill(), 0) << "the bar shows the seconds given back";
}

// The saved game keeps each offered piece's turn in degrees: turning the standard shape by it gives
// the piece as it lies in its slot.
TEST_F(TimedBlastMode, TheSavedGameKeepsEachPieceTurn) {
  OpenEmpty();
  int turned = 0;
  for (int placed = 0; placed < 4; ++placed) {
    PlaceQuietly(1);
    app.Wait(1.5f);
    const std::optional<Orvane::ProgressData> saved = Saved();
    ASSERT_TRUE(saved);
    for (int slot = 0; slot < RarizOrud_LevelManager::kSlots; ++slot) {
      const BlockShape& piece = *Level().Slot(slot).blockShape;
      const float degrees = saved->currentShapesInfo[static_cast<size_t>(slot)].shapeRotation;
      if (piece.isAdvanceShape) continue;
      const int turns = static_cast<int>(degrees) / 90;
      EXPECT_EQ(static_cast<float>(turns * 90), degrees);
      EXPECT_EQ(Orvane::StandardShapes()[static_cast<size_t>(piece.shapeIndex)].Rotated(-turns),
                piece.shape)
          << piece.Name() << " saved at " << degrees;
      turned += turns > 0 ? 1 : 0;
    }
  }
  EXPECT_GT(turned, 0) << "pieces come turned at random";
}

// The advanced shapes join the pool as often as their rows say, turned and tagged like the others;
// a row of probability 0 never comes.
TEST_F(TimedBlastMode, AdvancedPiecesAreDealt) {
  OpenEmpty();
  int advanced = 0;
  for (int placed = 0; placed < 8; ++placed) {
    for (int slot = 0; slot < RarizOrud_LevelManager::kSlots; ++slot) {
      const BlockShape& piece = *Level().Slot(slot).blockShape;
      EXPECT_NE(piece.Name(), "Never");
      if (!piece.isAdvanceShape) continue;
      ++advanced;
      EXPECT_EQ(piece.Name(), "Plus");
      EXPECT_EQ(piece.spriteTag, "b3");
      EXPECT_EQ(piece.shape.Tiles().size(), 5u);
    }
    PlaceQuietly(1);
  }
  EXPECT_GT(advanced, 0);
}

}  // namespace
}  // namespace mm::block_placement
