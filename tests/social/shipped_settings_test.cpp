#include <gtest/gtest.h>

#include "core/settings/social_settings.h"
#include "tests/support/shipped_settings.h"

namespace mm {
namespace {

using ShippedSocialSettingsTest = ShippedSettingsTest;

TEST_F(ShippedSocialSettingsTest, ChallengesHaveLevelsToDrawAndPrizesToRaise) {
  const SocialSettings& social = Settings().GetSocialSettings();

  EXPECT_GT(social.freeBattlesAmount, 0);
  EXPECT_GT(social.battleCost, 0);
  EXPECT_GT(social.giftRewardCashBack, 0);
  // Upper bounds are exclusive, so each range needs room for one value at least.
  EXPECT_GE(social.firstRoundMin, 1);
  EXPECT_LT(social.firstRoundMin, social.firstRoundMax);
  EXPECT_GE(social.roundJumpMin, 1);
  EXPECT_LT(social.roundJumpMin, social.roundJumpMax);
  EXPECT_GT(social.battleInitPrize, 0);
  EXPECT_GT(social.battlePrizePerRound, 0);
  EXPECT_GE(social.maxBattlePrize, social.battleInitPrize);
}

}  // namespace
}  // namespace mm
