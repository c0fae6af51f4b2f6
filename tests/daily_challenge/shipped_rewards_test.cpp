#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/settings/game.h"
#include "core/settings/platform_settings.h"
#include "core/settings/user_settings.h"
#include "meta/daily_challenge/daily_challenge_streak.h"
#include "platform/lists.h"
#include "platform/time_units.h"
#include "tests/support/shipped_settings.h"

namespace mm {
namespace {

namespace REWARD = DAILY_CHALLENGE_REWARD;

// The claim credits nothing for packs and multipliers.
bool IsPaid(int type) { return type != REWARD::PACK && type != REWARD::CASH_MULTIPLIER; }

// The home's gift and the reward screen have no picture of these.
bool IsShownAsDaily(int type) {
  return type != REWARD::GIFT_BOX && type != REWARD::UNLIMITED_CARDS;
}

bool IsTimed(int type) {
  return type == REWARD::UNLIMITED_BOOSTER || type == REWARD::UNLIMITED_CARDS;
}

// The week's prize is one of the two dearest kinds of card.
bool IsStreakCard(int cardType) {
  return cardType == static_cast<int>(CARD_TYPE::GOLD) ||
         cardType == static_cast<int>(CARD_TYPE::DIAMOND);
}

using ShippedRewardsTest = ShippedSettingsTest;

TEST_F(ShippedRewardsTest, EveryRewardCanBeShownAndPaid) {
  const std::vector<DailyChallengeReward>& rewards = Settings().GetDailyRewards();
  std::set<int> ids;
  for (const DailyChallengeReward& reward : rewards) {
    SCOPED_TRACE(reward.id);
    EXPECT_TRUE(ids.insert(reward.id).second) << "the id is repeated";
    EXPECT_TRUE(IsPaid(reward.type));
    EXPECT_GT(reward.amount, 0);
    if (IsTimed(reward.type)) EXPECT_EQ(reward.amount % kSecondsPerMinute, 0) << "seconds";
    if (!reward.isStreakReward) EXPECT_TRUE(IsShownAsDaily(reward.type));
    if (reward.isStreakReward && reward.type == REWARD::CARD) {
      EXPECT_TRUE(IsStreakCard(reward.source));
    }
  }
  EXPECT_TRUE(Has(rewards, false, &DailyChallengeReward::isStreakReward));
  EXPECT_TRUE(Has(rewards, true, &DailyChallengeReward::isStreakReward));
}

TEST_F(ShippedRewardsTest, EveryDayOfTheWeekHasItsTimeAndEveryGameItsPace) {
  const UserSettings& user = Settings().GetUserSettings();
  // The last day of the week shares the last entry.
  EXPECT_GE(std::ssize(user.dailyChallengeFixedTimes), DailyChallengeStreak::kLastDay);
  EXPECT_TRUE(
      std::ranges::all_of(user.dailyChallengeFixedTimes, [](int time) { return time > 0; }));
  EXPECT_FALSE(user.reviveCosts.empty());
  for (const Game& game : Settings().settings().games) {
    EXPECT_GT(game.averageLevelTime, 0) << "game " << game.game_id;
  }
}

}  // namespace
}  // namespace mm
