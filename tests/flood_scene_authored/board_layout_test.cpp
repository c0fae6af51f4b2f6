/*
 * Opens the tallest board at several window sizes and checks that its tiles stay between the bar
 * at the top and the palette at the bottom. The window size is the test parameter and is passed on
 * when the fixture is built, so the level is laid out for that screen from the start. Positions
 * are compared in canvas units with y growing upward.
 */
#include <gtest/gtest.h>

#include "engine/scene/display.h"
#include "games/flood/scene_authored/level_manager.h"
#include "games/flood/scene_authored/touch_manager.h"
#include "games/flood/scene_authored/views/tile_script.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/records/game_id.h"
#include "tests/flood_scene_authored/this_version.h"
#include "tests/support/running_level.h"

namespace mm::flood::scene_authored {
namespace {

// The tallest of the shipped boards: eleven rows of ten.
constexpr int kLargestLevel = 19;

class BoardLayout : public RunningLevel, public testing::WithParamInterface<Vec2i> {
 protected:
  BoardLayout() : RunningLevel(game_id::kFlood, ThisVersion({.windowSize = GetParam()})) {}

  DuzuvOzaz_LevelManager& Level() const { return Scene<DuzuvOzaz_LevelManager>(); }

 private:
  bool TakesInput() const override { return Level().touchManager->AcceptsInput(); }
};

TEST_P(BoardLayout, TheLargestBoardLiesBetweenTheHudAndThePaletteWithRoomForItsOutline) {
  Open(kLargestLevel);
  const Rect canvas = app.Application().Display().CanvasRect();
  const float hudFoot = canvas.max.y - GamesHUDManager::kBarHeight;
  // Starts at the top of the canvas so that any button lowers it; with no buttons it would stay
  // there and the tile checks would fail.
  float paletteTop = canvas.max.y;
  for (const Ref<DuzuvOzaz_TileScript>& button : Level().Palette()) {
    paletteTop = std::min(paletteTop, button->TopPosition().y);
  }
  // The board's outline reaches this far past its tiles.
  constexpr float kOutline = 15;
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 11; ++y) {
      const DuzuvOzaz_TileScript* tile = Level().TileAt({x, y});
      // A cell without a tile is a hole in the board and has nothing to measure.
      if (!tile) continue;
      // The outline is drawn outside the tile, so its width is added to the palette's edge.
      EXPECT_GT(tile->BottomPosition().y, paletteTop + kOutline) << x << "," << y;
      EXPECT_LT(tile->TopPosition().y, hudFoot) << x << "," << y;
      EXPECT_GT(tile->LeftPosition().x, canvas.min.x) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardLayout,
                         testing::Values(Vec2i{540, 960}, Vec2i{540, 1200}, Vec2i{720, 960}));

}  // namespace
}  // namespace mm::flood::scene_authored
