/*
 * Checks how a pack is turned into card tiers: first the choice of a tier for a given roll, then
 * the make-up of a whole pack.
 */
#include "cards/refill/pack_draw.h"

#include <gtest/gtest.h>

#include "core/settings/pack.h"
#include "platform/random.h"

namespace mm {
namespace {

TEST(PackDraw, ARollDrawsTheRarestTierThatReachesIt) {
  // A roll reaches a tier when it is not above its rate, and 20 against 20 still counts. A roll of
  // 3 reaches tiers 1 to 3 and gives 3; 95 is above every rate and falls back to tier 1.
  const Pack pack{.drop_rates = {{1, 90}, {2, 20}, {3, 5}, {4, 1}}};
  for (const auto& [roll, tier] : {std::pair{0.5f, 4}, {3, 3}, {20, 2}, {50, 1}, {95, 1}}) {
    EXPECT_EQ(TierForRoll(pack, roll), tier) << roll;
  }
}

TEST(PackDraw, GuaranteedCardsComeFirstAndAnEmptyTableDrawsRegulars) {
  Random random(1);
  // One guaranteed tier 3 card leaves two of the three to fill. The flag decides the filler: tier
  // 1 when false, tier 2 when true.
  EXPECT_EQ(DrawPack({.amount = 3, .guaranteed_amount = {{3, 1}}}, false, random),
            (std::vector{3, 1, 1}));
  EXPECT_EQ(DrawPack({.amount = 3, .guaranteed_amount = {{3, 1}}}, true, random),
            (std::vector{3, 2, 2}));
  // The amount is no upper limit: two guaranteed cards are both dealt from a pack of one.
  EXPECT_EQ(DrawPack({.amount = 1, .guaranteed_amount = {{4, 2}}}, false, random),
            (std::vector{4, 4}));
}

}  // namespace
}  // namespace mm
