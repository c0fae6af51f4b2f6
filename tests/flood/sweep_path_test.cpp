/*
 * Checks the geometry behind painters and buckets: the legs that a brush or can flies, the cells
 * whose middles a step passes, and the tiles that a bucket reaches. These are plain functions of
 * positions; only the bucket tests need a drawn level, because empty cells are left out of its
 * targets.
 */
#include <gtest/gtest.h>

#include "games/flood/painters/sweep_path.h"
#include "tests/flood/drawn_level.h"

namespace mm::flood {
namespace {

std::vector<std::string_view> States(const std::vector<SweepLeg>& legs) {
  std::vector<std::string_view> states;
  for (const SweepLeg& leg : legs)
    states.push_back(leg.state);
  return states;
}

TEST(FloodSweepPath, BrushesGoToOneEndAndThenAcrossTheWholeLine) {
  // A painter in the top row: the brush only goes down, past the lowest tile by the overshoot.
  const std::vector<SweepLeg> down =
      VerticalBrushLegs({2, 5}, {.first = {2, 5}, .second = {2, 0}}, {0, 0.5f});
  ASSERT_EQ(States(down), (std::vector<std::string_view>{"DownFlight"}));
  // The line's lowest tile is at y = 0, and the overshoot of 0.5 carries the brush on to -0.5.
  EXPECT_EQ(down[0].to, Vec2(2, -0.5f));

  const std::vector<SweepLeg> across =
      HorizontalBrushLegs({3, 1}, {.first = {0, 1}, .second = {6, 1}}, {0, 0});
  ASSERT_EQ(States(across), (std::vector<std::string_view>{"LeftFlight", "RightFlight"}));
  EXPECT_EQ(across[1].from, Vec2(0, 1));
  EXPECT_FLOAT_EQ(across[1].Distance(), 6);

  // Both ends are the painter's own cell, so there is nowhere to fly and no leg.
  EXPECT_TRUE(VerticalBrushLegs({1, 1}, {.first = {1, 1}, .second = {1, 1}}, {0, 0}).empty());
  EXPECT_EQ(States(HorizontalCanLegs({3, 1}, {.first = {0, 1}, .second = {6, 1}}, {0, 0})),
            (std::vector<std::string_view>{"RightFlight", "LeftFlight"}));
}

TEST(FloodSweepPath, EveryMiddleCrossedIsReportedHoweverLongTheStep) {
  // The starting cell is left out: from 2 to 6.5 the middles at 3, 4, 5 and 6 are passed.
  EXPECT_EQ(CellsCrossed({0, 2}, {0, 6.5f}), (std::vector<Cell>{{0, 3}, {0, 4}, {0, 5}, {0, 6}}));
  EXPECT_EQ(CellsCrossed({5, 1}, {2, 1}), (std::vector<Cell>{{4, 1}, {3, 1}, {2, 1}}));
  EXPECT_TRUE(CellsCrossed({4.5f, 1}, {4.2f, 1}).empty());
}

class FloodBucket : public DrawnLevel {};

TEST_F(FloodBucket, SpillsOnTheTilesAroundItInTheLevelsOrder) {
  Draw({"R . G",  //
        "R B G",  //
        "B G ."});
  EXPECT_EQ(BucketTargets(level, {0, 0}), (std::vector<Cell>{{0, 1}, {1, 0}, {1, 1}}));
  // Eight cells surround the centre, but (1, 2) and (2, 0) are empty.
  EXPECT_EQ(BucketTargets(level, {1, 1}).size(), 6u);
}

}  // namespace
}  // namespace mm::flood
