/*
 * Opens levels on screens of several shapes and checks that the board and the slot bar stay clear
 * of the HUD, of each other and of the screen's edges. Each case's `Screen` sets up the app in the
 * fixture's constructor; the test then opens a level, which waits until input is taken, and only
 * then measures against the canvas.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/scene/display.h"
#include "games/common/level_lifecycle.h"
#include "games/matching/tile_match/game_scene.h"
#include "games/matching/tile_match/level_master.h"
#include "games/matching/tile_match/views/slot_bar_view.h"
#include "games/matching/tile_match/views/tile_art.h"
#include "games/matching/tile_match/views/tile_view.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/records/game_id.h"
#include "tests/support/running_level.h"

namespace mm::tile_match {
namespace {

// One of the widest and tallest of the shipped boards.
constexpr int kBusiestLevel = 60;
constexpr float kLeastEdgeGap = 12;

// Cases fill this by position, so the order of the fields matters; `Screen{{540, 960}}` leaves the
// insets at their default and the level at 1.
struct Screen {
  Vec2i window;
  Insets safe;
  // The level that the bar's test opens.
  int level = 1;
};

class BoardLayout : public RunningLevel, public testing::WithParamInterface<Screen> {
 protected:
  // `GetParam` works this early because GoogleTest sets the parameter before it makes the fixture.
  BoardLayout()
      : RunningLevel(game_id::kTileMatch,
                     {.windowSize = GetParam().window, .safeInsets = GetParam().safe}) {}

  // Needs an open level, since it dereferences the scene that it finds.
  ZedorOraru_LevelMaster& Level() const { return *Scene<GameScene>().levelMaster; }

 private:
  bool TakesInput() const override { return Level().root.Lifecycle().AcceptsInput(); }
};

TEST_P(BoardLayout, TheBusiestBoardLiesBetweenTheHudAndTheBarAndWithinTheWidth) {
  Open(kBusiestLevel);
  const Rect canvas = app.Application().Display().CanvasRect();
  const SlotBarView& bar = *app.Find<SlotBarView>();
  // A tile this close to the row of slots would count as on the bar already.
  const float barRow = bar.SlotPosition(0).y + 0.3f * bar.GlobalScale().x * kTileSide;
  // Y grows upward: with a top inset of 130 the HUD ends 130 plus `kBarHeight` below the canvas's
  // top.
  const float hudFoot = canvas.max.y - GetParam().safe.top - GamesHUDManager::kBarHeight;
  const TileBoard& board = *Level().board;
  for (const int id : board.OnBoard()) {
    const ZedorOraru_TileScript& tile = Level().ViewOf(id);
    const Rect face = Rect::Around(tile.GlobalPosition(), Vec2(tile.GlobalScale().x * kTileSide));
    EXPECT_GT(face.min.y, barRow) << "tile " << id;
    EXPECT_LT(face.max.y, hudFoot) << "tile " << id;
    EXPECT_GT(face.min.x, canvas.min.x) << "tile " << id;
    EXPECT_LT(face.max.x, canvas.max.x) << "tile " << id;
  }
  // Looks just at the position of slot 0; `BarLayout` checks the rim.
  EXPECT_GT(bar.SlotPosition(0).x, canvas.min.x);
}

// The shapes run from 9:20 through 9:16 to 3:4 in width to height, and the last case adds insets.
INSTANTIATE_TEST_SUITE_P(Screens, BoardLayout,
                         testing::Values(Screen{{540, 960}}, Screen{{540, 1200}},
                                         Screen{{720, 960}},
                                         Screen{{540, 1200}, {.top = 130, .bottom = 90}}));

// A small board leaves the bar at its full width, which the narrowest screen must still hold.
class BarLayout : public BoardLayout {};

TEST_P(BarLayout, TheBarsRimKeepsOffTheScreensEdges) {
  Open(GetParam().level);
  const Rect canvas = app.Application().Display().CanvasRect();
  const Rect rim = app.Find<SlotBarView>()->GlobalBounds();
  EXPECT_GT(rim.min.x, canvas.min.x + kLeastEdgeGap);
  EXPECT_LT(rim.max.x, canvas.max.x - kLeastEdgeGap);
}

INSTANTIATE_TEST_SUITE_P(SmallBoards, BarLayout,
                         testing::Values(Screen{{540, 960}, {}, 1}, Screen{{540, 1200}, {}, 1},
                                         Screen{{540, 960}, {}, 12}));

}  // namespace
}  // namespace mm::tile_match
