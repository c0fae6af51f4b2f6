/*
 * Checks the angle a drop faces and the sideways arc of its flight.
 */
#include <gtest/gtest.h>

#include "games/flood/paint_drops/drop_flight.h"

namespace mm::flood {
namespace {

TEST(FloodDropFlight, ADropFacesWhereItFliesAndArcsToTheLeftOfItsWay) {
  EXPECT_FLOAT_EQ(FacingAngle({0, -3}), 0);
  EXPECT_NEAR(FacingAngle({2, 0}), 90, 1e-3f);
  EXPECT_NEAR(FacingAngle({-2, 0}), -90, 1e-3f);
  EXPECT_NEAR(FacingAngle({0, 1}), 180, 1e-3f);
  EXPECT_FLOAT_EQ(FacingAngle({0, 0}), 0);

  // Flying right, the left of the way is up.
  EXPECT_EQ(ArcOffset({4, 0}, 0.25f), Vec2(0, 1));
  // The peak is 0.25 * 4 = 1, halfway along; a quarter of the way gives half of it, and the end
  // gives none.
  EXPECT_EQ(ArcAt({4, 0}, 0.25f, 0.5f), Vec2(0, 1));
  EXPECT_EQ(ArcAt({4, 0}, 0.25f, 0.25f), Vec2(0, 0.5f));
  EXPECT_EQ(ArcAt({4, 0}, 0.25f, 1), Vec2(0, 0));
}

}  // namespace
}  // namespace mm::flood
