/*
 * Drives the layers that draw the player's shape, frame by frame. A layer is created, then set up
 * with the cells of the shape, the cells that have just joined and a colour index, and then
 * updated until its flood has run out and it counts as settled. The layers ask about cells through
 * a predicate that reads the fixture's set, so a test that changes the set changes what the next
 * update sees.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/flood/board/shape_layers.h"

namespace mm::flood {
namespace {

constexpr float kFrame = 1.f / 60;

class FloodLayers : public testing::Test {
 protected:
  std::set<Cell> marked{{0, 0}, {1, 0}};
  ShapeLayers layers{
      {3, 1}, ShapeCells::kDefaultQuality, [this](Cell cell) { return marked.contains(cell); }};
};

TEST_F(FloodLayers, AFloodSpreadsOnceTheLevelHasStartedAndThenSettles) {
  layers.CreatePlayerShapeLayer();
  layers.SetupPlayerShapeLayer({{0, 0}, {1, 0}}, {{1, 0}}, 3, false);
  layers.Update(kFrame, false, false);
  EXPECT_TRUE(layers.FloodingInProgress());
  int frames = 0;
  // The cap, about 33 seconds of frames, ends the loop when a flood never settles, so the assert
  // below fails instead of the test hanging.
  while (layers.FloodingInProgress() && frames < 2000) {
    layers.Update(kFrame, true, false);
    ++frames;
  }
  ASSERT_FALSE(layers.FloodingInProgress());
  ASSERT_NE(layers.Settled(), nullptr);
  EXPECT_EQ(layers.Settled()->colorIndex, 3);
  EXPECT_EQ(layers.Settled()->cells.At({3, 3}).Value, 1);
  // About half a second a tile at the defaults.
  EXPECT_GT(frames, 30);
}

TEST_F(FloodLayers, NothingSettlesWhileAnEffectRunsAndANewerSettledFloodTakesTheOlderOnes) {
  layers.CreatePlayerShapeLayer();
  layers.SetupPlayerShapeLayer({{0, 0}, {1, 0}}, {{1, 0}}, 3, false);
  layers.CreatePlayerShapeLayer();
  layers.SetupPlayerShapeLayer({{0, 0}, {1, 0}}, {}, 2, false);
  // With the last argument true, for a running effect, both layers must stay.
  layers.Update(kFrame, true, true);
  EXPECT_EQ(layers.Layers().size(), 2u);
  layers.Update(kFrame, true, false);
  EXPECT_FALSE(layers.FloodingInProgress());
  EXPECT_EQ(layers.Settled()->colorIndex, 2);
}

TEST_F(FloodLayers, UndoShowsTheShapePaintedAtOnce) {
  layers.CreatePlayerShapeLayer();
  layers.SetupPlayerShapeLayer({{0, 0}, {1, 0}}, {{1, 0}}, 3, false);
  layers.UndoBoardData({{0, 0}}, 1);
  marked = {{0, 0}};
  layers.Update(kFrame, true, false);
  ASSERT_NE(layers.Settled(), nullptr);
  EXPECT_EQ(layers.Settled()->colorIndex, 1);
}

}  // namespace
}  // namespace mm::flood
