/*
 * Runs an undo burst on a bare stage and checks that it grows, fades and then removes its node.
 */
#include <gtest/gtest.h>

#include "games/matching/common/undo_burst.h"
#include "tests/engine/bare_app.h"

namespace mm::matching {
namespace {

using UndoBurstTest = BareApp;

TEST_F(UndoBurstTest, SwellsFadesAndGoes) {
  Node& burst = stage.Add<Node>();
  // Once the node is gone, only this reference may still be asked.
  const Ref<Node> alive = burst;
  BurstAway(burst);
  Run(UndoBurst::kSeconds / 2);
  EXPECT_GT(burst.Scale().x, 1.f);
  EXPECT_LT(burst.Scale().x, UndoBurst::kGrowth);
  EXPECT_GT(burst.Alpha(), 0.f);
  EXPECT_LT(burst.Alpha(), 1.f);
  Run(UndoBurst::kSeconds / 2 + 3 * kFrame);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace mm::matching
