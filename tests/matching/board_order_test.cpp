/*
 * Checks the small rules that the matching boards share: where cells lie, in which order pieces
 * are drawn, how repeatable noise shuffles them, and how they fly, heap and scatter. Each test
 * calls the rules directly with plain values, without an app or a scene. The shuffle tests feed a
 * NoiseDraw into ShuffleSwaps and apply the resulting list with ShufflePlaces, so equal draws must
 * give equal boards.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/matching/common/curve_flight.h"
#include "games/matching/common/depth_order.h"
#include "games/matching/common/gather_scatter.h"
#include "games/matching/common/layered_layout.h"
#include "games/matching/common/place_shuffle.h"
#include "games/matching/common/smooth_noise.h"

namespace mm::matching {
namespace {

TEST(LayeredLayout, CellsLieAtThePitchAndLayersMustNotSkip) {
  const LayoutPitch pitch;
  // Column 3 gives x = 3.3 + 0.5 = 3.8, row 4 gives z = 3.96 - 1 = 2.96, and layer 2 gives y =
  // 0.4. The grid's offset moves x and z only.
  const Vec3 cell = CellPosition(pitch, {.layer = 2, .offset = {0.5f, -1}}, 3, 4);
  EXPECT_FLOAT_EQ(cell.x, 1.1f * 3 + 0.5f);
  EXPECT_FLOAT_EQ(cell.y, 0.4f);
  EXPECT_FLOAT_EQ(cell.z, 0.99f * 4 - 1);

  // Several grids may share a layer, but the first must lie on layer 0 and a later one may not
  // leave a gap.
  EXPECT_EQ(LayerOrderFault({{0}, {0}, {1}, {1}, {2}}), std::nullopt);
  EXPECT_EQ(LayerOrderFault({{0}, {2}}), "grid 1 lies on layer 2 but only 1 layers lie below it");
  EXPECT_NE(LayerOrderFault({{1}}), std::nullopt);
  EXPECT_NE(LayerOrderFault({{0}, {-1}}), std::nullopt);
}

TEST(DepthOrder, HigherLayersAndLowerRowsComeLaterAndTiesKeepTheirOrder) {
  const std::vector<Vec3> positions = {
      {0, 0.2f, 0},  // 0: upper layer
      {0, 0, 1},     // 1: back row of the table
      {1, 0, 0},     // 2: front row
      {2, 0, 0},     // 3: front row, the same key as 2
      {0, 0, 0.5f},  // 4: between
  };
  // The lower height comes first, and at equal height the larger z: 1, 4, then 2 and 3 in their
  // given order, and the raised piece 0 last.
  EXPECT_EQ(DepthOrder(positions), (std::vector<int>{1, 4, 2, 3, 0}));
}

TEST(SmoothNoise, StaysWithinZeroAndOneAndChangesSmoothly) {
  // The extremes start at the opposite ends of the range, so the first sample replaces them. The
  // points run from negative to positive on both axes.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 4000; ++i) {
    const Vec2 point{i * 0.037f - 70, i * 0.051f - 90};
    const float value = SmoothNoise(point);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    EXPECT_NEAR(SmoothNoise(point + Vec2(0.001f, 0)), value, 0.01f);
  }
  EXPECT_GE(lowest, 0.f);
  EXPECT_LE(highest, 1.f);
  // It spreads over most of its range rather than sitting near the middle.
  EXPECT_LT(lowest, 0.25f);
  EXPECT_GT(highest, 0.75f);
  EXPECT_EQ(SmoothNoise({3.25f, -7.5f}), SmoothNoise({3.25f, -7.5f}));
}

TEST(NoiseDraw, RepeatsForALevelAndStaysBelowTheLimitAndTwentyThree) {
  NoiseDraw first(7, 0.05f, 41), again(7, 0.05f, 41);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int value = first.Next(40);
    EXPECT_EQ(value, again.Next(40));
    EXPECT_GE(value, 0);
    // The limit passed is 40, yet values stay below 23; with a limit under 23, as in the draw of 5
    // below, the limit itself is the bound.
    EXPECT_LT(value, 23);
    seen.insert(value);
  }
  // Each draw moves the seed on by 17, so 200 draws lead from 41 to 3441.
  EXPECT_EQ(first.seed(), 41 + 200 * 17);
  EXPECT_GT(seen.size(), 10u);

  NoiseDraw small(3, 0.5f, 23);
  for (int i = 0; i < 50; ++i)
    EXPECT_LT(small.Next(5), 5);
  // A limit of zero is allowed and gives 0.
  EXPECT_EQ(small.Next(0), 0);
}

TEST(PlaceShuffle, MovesPiecesWhilePlacesKeepWhatLiesThere) {
  NoiseDraw draw(4, 0.05f, 41);
  const auto swaps = ShuffleSwaps(12, 1, draw);
  EXPECT_FALSE(swaps.empty());
  for (const auto& [a, b] : swaps)
    EXPECT_NE(a, b);

  std::vector<int> pieces = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  ShufflePlaces(pieces, swaps);
  // Twelve distinct values after the swaps mean that no piece was lost or doubled.
  EXPECT_EQ(std::set<int>(pieces.begin(), pieces.end()).size(), 12u);

  NoiseDraw replay(4, 0.05f, 41);
  EXPECT_EQ(ShuffleSwaps(12, 1, replay), swaps);
}

TEST(PlaceShuffle, SmallBoardsCanSwapTheirEndsOnce) {
  NoiseDraw draw(0, 0.5f, 23);
  // Two places give the single swap of 0 and 1 although 3 is asked for, and one place gives none.
  // Neither call draws, so the seed stays at 23.
  EXPECT_EQ(ShuffleSwaps(2, 3, draw, SmallBoards::SwapEnds),
            (std::vector<std::pair<int, int>>{{0, 1}}));
  EXPECT_TRUE(ShuffleSwaps(1, 3, draw, SmallBoards::SwapEnds).empty());
  EXPECT_EQ(draw.seed(), 23);
}

TEST(CurveFlight, FollowsTheCurveAndReadBackwardsReturnsToTheStart) {
  const auto overshoot = [](float t) { return t * 1.2f; };
  const CurveFlight out{.start = {0, 0, 0}, .end = {10, 0, 2}, .duration = 0.5f};
  // Halfway through, the curve gives 0.5 x 1.2 = 0.6, so x is 6. At the full duration the flight
  // lands exactly on its end, not on the curve's 12.
  EXPECT_FLOAT_EQ(out.At(0.25f, overshoot).x, 6);
  EXPECT_EQ(out.At(0.5f, overshoot), Vec3(10, 0, 2));

  const CurveFlight back{
      .start = {0, 0, 0}, .end = {10, 0, 2}, .duration = 0.5f, .backwards = true};
  // Backwards, the curve is read from its end: time 0 gives 1.2 and x = 12, and past the duration
  // the flight rests on its start.
  EXPECT_FLOAT_EQ(back.At(0, overshoot).x, 12);
  EXPECT_FLOAT_EQ(back.At(0.25f, overshoot).x, 6);
  EXPECT_EQ(back.At(0.6f, overshoot), Vec3(0, 0, 0));
  EXPECT_FALSE(back.Done(0.4f));
}

}  // namespace
}  // namespace mm::matching

namespace mm::matching {
namespace {

TEST(GatherScatter, HeapsAroundItsPointAndScattersWithinHalfASecond) {
  const GatherScatter shuffle{.centerX = 2, .depth = 1.5f};
  Random rng(3);
  for (int i = 0; i < 200; ++i) {
    const Vec3 point = shuffle.HeapPoint(rng);
    EXPECT_LE(std::abs(point.x - 2), 0.5f);
    EXPECT_LE(std::abs(point.z - 1.5f), 0.5f);
    EXPECT_EQ(point.y, 0);
    const float duration = GatherScatter::ScatterDuration(rng);
    EXPECT_GE(duration, 0.2f);
    EXPECT_LE(duration, 0.5f);
  }
  EXPECT_FLOAT_EQ(GatherScatter::TotalTime(), 2.25f);
}

}  // namespace
}  // namespace mm::matching
