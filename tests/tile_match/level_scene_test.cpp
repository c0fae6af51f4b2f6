#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "games/common/level_lifecycle.h"
#include "games/matching/tile_match/game_record.h"
#include "games/matching/tile_match/game_scene.h"
#include "games/matching/tile_match/level_master.h"
#include "games/matching/tile_match/views/tile_view.h"
#include "hosting/features/tutorial_overlay.h"
#include "hosting/records/game_id.h"
#include "hosting/scene_names.h"
#include "kit/widgets.h"
#include "tests/support/running_level.h"
#include "tools/drive/level_player.h"

namespace mm::tile_match {
namespace {

// A level of one grid, drawn with the icons a = 0, b = 1... g = 6; '!' on the features marks a
// bomb of `bombCount` at (0, 0).
std::string OneGrid(const std::string& rows, const std::string& features = "", int bombCount = 0) {
  const std::string bombs = features.empty()
                                ? ""
                                : fmt::format(R"(, "features": [[{}]], "bombs": [{{"x": 0, "y": 0,
      "amount": {}}}])",
                                              features, bombCount);
  return fmt::format(R"({{"tileColors": [0, 1, 2], "parts": [{{"grids": [{{"layer": 0,
      "tiles": {{"a": {{"icon": 0}}, "b": {{"icon": 1}}, "c": {{"icon": 2}}, "d": {{"icon": 3}},
                "e": {{"icon": 4}}, "f": {{"icon": 5}}, "g": {{"icon": 6}}, "!": {{"bomb": true}}}},
      "board": [{}]{}}}]}}]}})",
                     rows, bombs);
}

// The real app with a level open, played through the pointer.
class TileLevelTest : public RunningLevel {
 protected:
  // A level of the list that teaches nothing and has no second part.
  static constexpr int kPlainLevel = 12;

  TileLevelTest() : RunningLevel(game_id::kTileMatch, {}) {}

  void Open(const std::string& json) { RunningLevel::Open(kRecord.levels, kPlainLevel, json); }
  ZedorOraru_LevelMaster& Level() const { return *Scene<GameScene>().levelMaster; }
  const TileBoard& Board() const { return *Level().board; }
  void TapTile(int id) { app.Tap(Level().GlobalPositionOf(id)); }
  void UseBooster(int booster) {
    app.Tap(fmt::format("Booster{}", booster));
    app.Tap("UseBooster");
  }

 private:
  bool TakesInput() const override { return Level().root.Lifecycle().AcceptsInput(); }
};

TEST_F(TileLevelTest, ThreeQuickTapsClearWhenTheLastLandsHoweverOftenTheBarMovesThem) {
  Open(OneGrid(R"("a b a c a b", "c b c . . .")"));
  // Tiles 0 to 2 are the bottom row, from the left, and 3 to 8 the top row. The c is nearly in
  // its slot when the as push it on, and the as are pushed on by each other.
  constexpr int kC = 6;
  TapTile(kC);
  app.Wait(0.15f);
  for (const int id : {3, 5, 7}) {
    TapTile(id);
  }
  app.Wait(1);
  EXPECT_EQ(Board().Bar().size(), 1) << "the three as are gone, the c waits";
  EXPECT_FALSE(Board().Tile(kC).belongsToBoard) << "the c has landed";
  EXPECT_FALSE(Level().IsBusy());
  EXPECT_EQ(Board().OnBoard().size(), 5u);
}

TEST_F(TileLevelTest, ATileTappedWithTheBarFullKeepsItsPlaceAndTheLevelIsLost) {
  Open(OneGrid(R"("a b c d e f g", "a b c d e f g", "a b c d e f g")"));
  for (int id = 0; id < 7; ++id) {
    TapTile(id);
  }
  app.Wait(0.3f);
  EXPECT_EQ(Board().Bar().size(), 7);
  const std::vector<int> onBoard = Board().OnBoard();
  TapTile(7);
  EXPECT_FALSE(Board().Tile(7).selected) << "its selection goes back";
  EXPECT_EQ(Board().OnBoard(), onBoard);
  app.Until("PlayOn");
}

TEST_F(TileLevelTest, TapsDoNotReachTheBoardWhileTheBoosterOverlayIsOpen) {
  Open(OneGrid(R"("a b c a b c a b c")"));
  TapTile(0);
  app.Wait(0.6f);
  ASSERT_EQ(Board().Bar().size(), 1);
  UseBooster(0);
  EXPECT_TRUE(Scene<GameScene>().Holds().IsHeld()) << "the overlay holds the board";
  TapTile(1);
  app.Wait(0.5f);
  EXPECT_EQ(Board().Bar().size(), 1) << "the undo is still on its way";
  UntilInput();
  EXPECT_EQ(Board().Bar().size(), 0);
  EXPECT_TRUE(Board().Tile(0).onBoard);
}

TEST_F(TileLevelTest, APlayOnThatLeavesTheBoardEmptyWinsTheLevel) {
  // The bomb runs out on the first tap and explodes after the board has been emptied.
  Open(OneGrid(R"("a a a")", R"("! . .")", 1));
  TapTile(1);
  app.Wait(0.3f);
  ASSERT_EQ(Board().Tile(0).bombAmount, 0);
  TapTile(2);
  TapTile(0);
  app.Until("PlayOn");
  EXPECT_TRUE(Board().BoardEmpty());
  PlayOn();
  app.Until(level_scenes::kSuccess);
}

TEST_F(TileLevelTest, TheMatchBoosterCompletesTheBiggestGroupOfTheBar) {
  Open(OneGrid(R"("a b c a b c a b c")"));
  TapTile(0);
  TapTile(3);
  TapTile(1);
  app.Wait(0.6f);
  UseBooster(3);
  UntilInput();
  app.Wait(1);
  EXPECT_EQ(Board().Bar().size(), 1) << "the as are complete";
  EXPECT_EQ(Board().OnBoard().size(), 5u);
}

TEST_F(TileLevelTest, AfterTheShuffleEveryTileRestsOnItsPlaceAndTheBoardTakesTaps) {
  Open(OneGrid(R"("a b c a b c a b c")"));
  UseBooster(1);
  UntilInput();
  bool moved = false;
  for (int id = 0; id < Board().TileCount(); ++id) {
    moved = moved ||
            glm::distance(Level().GlobalPositionOf(id), Level().ViewOf(id).GlobalPosition()) > 1;
  }
  EXPECT_FALSE(moved) << "every tile rests on its new place";
  TapTile(0);
  app.Wait(0.6f);
  EXPECT_EQ(Board().Bar().size(), 1);
}

// The glass lesson of level 5 keeps taps off the board until the player closes it, and not a moment
// longer.
TEST_F(TileLevelTest, ALessonKeepsTapsOffTheBoardUntilItIsClosed) {
  constexpr int kGlassLesson = 5;
  StartAtLevel(app, game_id::kTileMatch, kGlassLesson);
  const GameScene& scene = Scene<GameScene>();
  ASSERT_TRUE(app.WaitFor([&] { return scene.IsLessonHeld(); }));
  const std::vector<int> onBoard = Board().OnBoard();
  const auto free = *std::ranges::find_if(
      onBoard, [this](int id) { return Board().CanTake(id) && Board().Tile(id).glassCount == 0; });
  TapTile(free);
  app.Wait(0.5f);
  EXPECT_EQ(Board().Bar().size(), 0) << "the lesson holds the board before its overlay shows";

  ASSERT_TRUE(app.WaitFor([&] { return scene.Tutorial().CloseButtonSpot().has_value(); }));
  // The overlay refuses to close for a moment after it appears.
  app.Wait(1);
  app.Tap(*scene.Tutorial().CloseButtonSpot());
  EXPECT_FALSE(scene.IsLessonHeld());
  UntilInput();
  TapTile(free);
  app.Wait(0.6f);
  EXPECT_EQ(Board().Bar().size(), 1);
}

// The first level's hand taps one tile after another: it glides on from a tapped tile, and never
// stands twice on the screen.
TEST_F(TileLevelTest, TheFirstLevelsHandGlidesOnToTheNextTileAlone) {
  RunningLevel::Open(1);
  app.Until("Hand");
  const Vec2 first = app.Find<kit::PointingHand>()->GlobalPosition();
  app.Tap(first);
  size_t mostHands = 0;
  for (float time = 0; time < 1; time += Harness::kFrameSeconds) {
    app.Step();
    mostHands = std::max(mostHands, app.Stage().FindAll<kit::PointingHand>().size());
  }
  EXPECT_EQ(mostHands, 1u);
  EXPECT_GT(glm::distance(app.Find<kit::PointingHand>()->GlobalPosition(), first), 1);
}

}  // namespace
}  // namespace mm::tile_match
