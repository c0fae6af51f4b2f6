/*
 * Checks how a board is scaled and centred for a camera, and what a missing level gives.
 */
#include <gtest/gtest.h>

#include "games/flood/board/board_geometry.h"

namespace mm::flood {
namespace {

TEST(FloodBoardGeometry, NineCellsSpanTheCameraLessItsMarginAndTheBoardIsCentred) {
  LevelPlayerData level;
  level.GridSize = {6, 10};
  level.TileSize = {100, 100};
  // Half height 8 and aspect 0.5 make the view 8 units wide. Nine cells of 0.8667 span 7.8, which
  // leaves 0.2 for the margin.
  const BoardGeometry geometry(&level, 8, 0.5f);
  EXPECT_NEAR(geometry.GetTileLocalScale().x, 0.8667f, 1e-4f);
  EXPECT_NEAR(geometry.GetTileLocalScale().y, 0.8667f, 1e-4f);
  const Vec2 first = geometry.GetTileLocalPosition(Cell{0, 0});
  const Vec2 last = geometry.GetTileLocalPosition(Cell{5, 9});
  // Column 0 of 6 lies 2.5 cells left of the centre: 2.5 * 0.8667 = 2.1667.
  EXPECT_NEAR(first.x, -2.1667f, 1e-4f);
  EXPECT_NEAR(first.y, -3.9f, 1e-4f);
  EXPECT_NEAR(last.x, 2.1667f, 1e-4f);
  EXPECT_NEAR(last.y, 3.9f, 1e-4f);
  const Vec2 between = geometry.GetTileLocalPosition(Vec2(2.5f, 4.5f));
  EXPECT_NEAR(between.x, 0, 1e-4f);
  EXPECT_NEAR(between.y, 0, 1e-4f);

  level.TileSize = {200, 100};
  EXPECT_NEAR(BoardGeometry(&level, 8, 0.5f).GetTileLocalScale().x, 0.4333f, 1e-4f);
  EXPECT_EQ(BoardGeometry(nullptr, 8, 0.5f).GetTileSize(), Vec2(1));
}

}  // namespace
}  // namespace mm::flood
