/*
 * Plays merge shooter levels in the running app, from the tap on a column to the win or loss that
 * the host hears of. MergeLevel mounts a drawn level in place of a plain one from the list, shoots
 * by tapping, and reads the outcome from the rules, the views and the HUD. Open suits levels that
 * take input, while Launch is for boards that are lost from the start. Goals are set out of reach
 * where a test must not end in a win.
 */
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "games/merge_shooter/game_record.h"
#include "games/merge_shooter/game_scene.h"
#include "games/merge_shooter/level_manager.h"
#include "games/merge_shooter/touch_manager.h"
#include "games/merge_shooter/views/board_view.h"
#include "games/merge_shooter/views/combo_text.h"
#include "games/merge_shooter/views/tile_view.h"
#include "hosting/features/tutorial_overlay.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/records/game_id.h"
#include "hosting/scene_names.h"
#include "tests/merge_shooter/drawn_game.h"
#include "tests/support/running_level.h"
#include "tools/drive/level_player.h"

namespace mm::merge_shooter {
namespace {

// A level of the list that teaches nothing.
constexpr int kPlainLevel = 5;
constexpr int kGlassLesson = 15;
constexpr int kCameraLesson = 34;

class MergeLevel : public RunningLevel {
 protected:
  explicit MergeLevel(HarnessOptions options = {})
      : RunningLevel(game_id::kMergeShooter, std::move(options)) {}

  using RunningLevel::Open;
  // The using declaration above keeps the base class's overloads visible, which this one would
  // otherwise hide. The drawn level is served as level 5 of the list.
  void Open(const spawnLevel& level) { Open(kRecord.levels, kPlainLevel, ToJson(level)); }
  // Opens the level without waiting for the board to take input, which a lost board never does.
  void Launch(const spawnLevel& level) {
    // The level must be mounted before the start, which then finds it under the plain level's
    // path.
    app.System().assets.Mount("level", {{kRecord.levels.PathOf(kPlainLevel), ToJson(level)}});
    StartAtLevel(app, game_id::kMergeShooter, kPlainLevel);
  }

  // Taps the column and waits until the board has settled.
  void Shoot(int column) {
    const Board& board = Level().game.board();
    // The tap lands on the bottom square of the column, whether or not a tile lies there.
    app.Tap(Level().view->GlobalPositionOf({column, board.Rows() - 1}));
    // A shot may end the level, so the wait also stops once the level is no longer playing.
    app.WaitFor([this] { return Level().IsSettled() || !Level().IsPlaying(); });
  }

  // The scene must already hold its level, as the pointer is followed unchecked.
  VuzizUdezuzo_LevelManager& Level() const { return *Scene<GameScene>().Level(); }
  int Moves() const { return Scene<GameScene>().Hud().GetMovesData(); }
  // Gives 0 for a square without a tile.
  int NumberAt(Square square) const {
    const Tile* tile = Level().game.board().TileAt(square);
    return tile ? tile->number : 0;
  }

 private:
  bool TakesInput() const override {
    // This may be asked before the scene or its level exists, so each is checked before the next
    // is used.
    const GameScene* game = app.Find<GameScene>().Get();
    return game && game->Level() && game->Level()->touchManager->AcceptsInput();
  }
};

class DebugMergeLevel : public MergeLevel {
 protected:
  DebugMergeLevel() : MergeLevel({.platform = {.debug = true}}) {}
};

TEST_F(MergeLevel, PastTheListTheLevelsRepeatWithoutTheLessonsOfGlassAndCameras) {
  const int count = kRecord.levels.Count(app.System().assets);
  Open(count + 5);
  EXPECT_EQ(Level().levelNumber, 15) << "the level after the glass lesson";
  // The host keeps the number that was opened, beyond the end of the list, while levelNumber tells
  // which level is really played.
  EXPECT_EQ(Host().CurrentGameGldLevel, count + 5);
}

TEST_F(MergeLevel, AComboTextShowsForHalfASecondAndTheOtherKindTakesItsPlace) {
  Open(kPlainLevel);
  const std::vector<ComboText*> combos = Level().FindAll<ComboText>();
  ASSERT_EQ(combos.size(), 2u);
  auto shown = [&] { return std::vector<bool>{combos[0]->IsShown(), combos[1]->IsShown()}; };
  Level().playComboAnimation(4);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false})) << "four absorbed tiles show no text";
  Level().playComboAnimation(2);
  app.Wait(0.2f);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false}));
  Level().playComboAnimation(3);
  app.Wait(0.1f);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true}));
  // This is about 0.6 s after the first text began and 0.4 s after the second. With half a second
  // of its own the second would still show, but the first one's reset hides both.
  app.Wait(0.3f);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false})) << "gone with the first one's reset";
}

TEST_F(MergeLevel, ATapShootsUpTheColumnMergesAndSpendsAMove) {
  Open(DrawnLevel({"4 8", "_ _", "_ _"}, {8, 2}, {{.number = 64, .count = 1}}));
  const int moves = Moves();
  // The 8 flies up column 1 to rest under the other 8 and merges into the top square as 16. The 2
  // dealt next moves into the shooter.
  Shoot(1);
  EXPECT_EQ(NumberAt({1, 0}), 16);
  EXPECT_EQ(NumberAt({1, 1}), 0);
  EXPECT_EQ(Moves(), moves - 1);
  EXPECT_EQ(Level().shooterView->getCurrentNum(), 2);
}

TEST_F(MergeLevel, ATargetThatGoesMidMergeStillFreesTheInput) {
  Open(DrawnLevel({"4 8", "_ _", "_ _"}, {8, 2}, {{.number = 64, .count = 1}}));
  const int target = Level().game.board().TileAt({1, 0})->id;
  // Shoot would wait for the board to settle, so the tap is made directly to stop in the middle of
  // the merge.
  app.Tap(Level().view->GlobalPositionOf({1, 2}));
  app.Wait(0.15f);
  ASSERT_FALSE(Level().IsSettled());
  // Only the view of the target goes; the rules keep their tile. The merge must still finish
  // without it, or the input would stay locked.
  Level().view->TileOf(target)->Destroy();
  app.WaitFor([this] { return Level().IsSettled(); }, 3);
  EXPECT_TRUE(Level().IsSettled());
  EXPECT_TRUE(Level().touchManager->AcceptsInput());
}

TEST_F(MergeLevel, TheLastMoveThatMakesTheGoalWins) {
  spawnLevel level = DrawnLevel({"8 _", "_ _"}, {8}, {{.number = 16, .count = 1}});
  level.moves = 1;
  Open(level);
  // The only move turns 8 and 8 into the 16 that the goal asks for, so running out of moves must
  // not count as a loss.
  Shoot(0);
  app.Until(level_scenes::kSuccess);
}

TEST_F(MergeLevel, AMergeIntoAFullBoardThatMakesTheGoalWins) {
  // The goal counts when its token reaches the bar, after the full board has settled.
  Open(DrawnLevel({"4 2", "2 8"}, {8, 32}, {{.number = 16, .count = 1}}));
  // The 8 merges with the bottom 8 of the full column into 16. The next tile, 32, matches neither
  // bottom tile, 2 or 16, so no shot is left.
  Shoot(1);
  ASSERT_FALSE(Level().checkFail()) << "the board leaves no shot";
  app.Until(level_scenes::kSuccess);
  EXPECT_FALSE(app.Sees(level_scenes::kFailBanner));
}

TEST_F(MergeLevel, AFullBoardIsLostForSpaceAndPlayOnClearsRoom) {
  Launch(DrawnLevel({"2 4", "8 16"}, {32, 2}, {{.number = 64, .count = 1}}));
  app.Until(level_scenes::kFailBanner);
  EXPECT_GT(Level().game.Moves(), 0) << "lost for space, not for moves";
  PlayOn();
  // Despite its name, checkFail returns true while a shot is possible.
  EXPECT_TRUE(Level().game.checkFail());
}

// The second that a shooter tile leaves for a shot starts when it comes up, under the goal intro
// too; the host hears of the loss 1.4 s after that second.
TEST_F(MergeLevel, AFullBoardIsLostTwoSecondsAndAHalfAfterTheShooterAppears) {
  Launch(DrawnLevel({"2 64 4", "8 16 64"}, {32, 2}, {{.number = 128, .count = 1}}));
  ASSERT_TRUE(app.WaitFor([this] {
    const GameScene* game = app.Find<GameScene>().Get();
    return game && game->Level() && game->Level()->shooterView;
  }));
  // Empty until the host hears of the end, so a loss can be told from no news yet.
  std::optional<bool> won;
  app.Get<DataManager>().HandleGameLevelEnd.Subscribe(
      app.Stage(), [&](bool success, int, int, int, int, int) { won = success; });
  int steps = -1;  // the first look comes before the first frame
  // The condition is evaluated once before any frame has run, which brings steps to 0; from then
  // on it equals the frames run. The expected 2.4 s is the one second for a shot plus 1.4 s until
  // the host is told.
  ASSERT_TRUE(app.WaitFor([&] { return ++steps > 0 && won; }));
  EXPECT_FALSE(*won);
  EXPECT_NEAR(static_cast<float>(steps) * Harness::kFrameSeconds, 2.4f, 2 * Harness::kFrameSeconds);
  EXPECT_GT(Level().game.Moves(), 0) << "lost for space, not for moves";
}

TEST_F(MergeLevel, TheFirstLevelOpensItsColumnsOneLessonAtATime) {
  Open(1);
  const int moves = Moves();
  // Each pair is a column and the moves spent in total after tapping it. The first tap on column 0
  // and the second on column 2 hit closed columns and cost nothing; column 0 costs a move at the
  // end.
  for (const auto& [column, spent] : {std::pair{0, 0}, {2, 1}, {2, 1}, {1, 2}, {0, 3}}) {
    Shoot(column);
    EXPECT_EQ(Moves(), moves - spent) << "column " << column;
  }
  EXPECT_FALSE(Host().isBoosterLock);
}

// The lessons of glass and of cameras both take the first tap.
class MergeLesson : public MergeLevel, public testing::WithParamInterface<int> {};

TEST_P(MergeLesson, TakesTheFirstTapAndFreesTheBoosters) {
  Open(GetParam());
  app.WaitFor([this] { return app.Sees("TutorialOverlay"); }, 6);
  EXPECT_TRUE(Host().isBoosterLock);
  const int moves = Moves();
  // This tap only ends the lesson: it costs no move, unlocks the boosters and removes the overlay.
  // The same tap afterwards is a real shot.
  Shoot(0);
  EXPECT_EQ(Moves(), moves);
  EXPECT_FALSE(Host().isBoosterLock);
  EXPECT_FALSE(app.Sees("TutorialOverlay"));
  Shoot(0);
  EXPECT_EQ(Moves(), moves - 1);
}

INSTANTIATE_TEST_SUITE_P(GlassAndCameras, MergeLesson,
                         testing::Values(kGlassLesson, kCameraLesson));

TEST_F(MergeLevel, TestKeysDoNothingWithoutDebug) {
  Open(DrawnLevel({"4 8", "_ _"}, {2}, {{.number = 64, .count = 1}}));
  app.PressKey(Key{'a'});
  // As long a wait as in the debug test below, so an unchanged 8 means that the key was ignored
  // and not merely slow.
  app.Wait(1.5f);
  EXPECT_EQ(NumberAt({1, 0}), 8);
}

TEST_F(DebugMergeLevel, TheX2KeyDoublesTheHighestTile) {
  Open(DrawnLevel({"4 8", "_ _"}, {2}, {{.number = 64, .count = 1}}));
  app.PressKey(Key{'a'});
  app.Wait(1.5f);
  EXPECT_EQ(NumberAt({1, 0}), 16);
}

TEST_F(MergeLevel, UndoGivesTheShotBack) {
  Open(DrawnLevel({"4 8", "_ _", "_ _"}, {2, 16, 4}, {{.number = 64, .count = 1}}));
  // The 2 cannot merge with the 8 above it, so it stays at row 1 and gives undo something to take
  // back.
  Shoot(1);
  ASSERT_EQ(NumberAt({1, 1}), 2);
  EXPECT_TRUE(Scene<GameScene>().CanUseBooster(PlatformGames::Undo));
  EXPECT_TRUE(Scene<GameScene>().ApplyBooster(PlatformGames::Undo));
  app.Wait(1);
  EXPECT_EQ(NumberAt({1, 1}), 0);
  // The shooter holds the 2 again, not the 16 that had followed it.
  EXPECT_EQ(Level().shooterView->getCurrentNum(), 2);
  EXPECT_FALSE(Scene<GameScene>().ApplyBooster(PlatformGames::Remove));
}

}  // namespace
}  // namespace mm::merge_shooter
