/*
 * Checks the shipped board list against what the board's tiles, pop-ups and shop offer need. Small
 * predicates sort spot and reward types, and the tests apply them to each board through the
 * settings fixture. Nothing is rolled or bought here: the tests read data alone, so a failure
 * points at the settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/settings/board_system_dto.h"
#include "core/settings/store_item.h"
#include "platform/time_units.h"
#include "tests/support/shipped_settings.h"

namespace mm {
namespace {

using enum SPOT_TYPES;

// This is 24 x 60 = 1440. One hour written as 60 minutes stays below it, while the same hour
// written as 3600 seconds is caught.
constexpr int kMinutesPerDay = kHoursPerDay * kMinutesPerHour;

bool PaysByPassing(SPOT_TYPES type) { return type == VIP_MILESTONE || type == PASS_GUN; }

bool PaysByLanding(SPOT_TYPES type) {
  return type == VIP_CARD || type == CASH_GUN || type == GIFT_BAG;
}

// Rewards that the board credits nothing for, or that its pop-ups have no picture of.
bool IsUnshowable(REWARD_TYPE type) {
  return type == REWARD_TYPE::PACK || type == REWARD_TYPE::CASH_MULTIPLIER ||
         type == REWARD_TYPE::GIFT_BOX || type == REWARD_TYPE::DECK;
}

bool IsTimed(REWARD_TYPE type) {
  return type == REWARD_TYPE::UNLIMITED_BOOSTER || type == REWARD_TYPE::UNLIMITED_CARDS;
}

using ShippedBoardsTest = ShippedSettingsTest;

// The list's invariants are checked where it is loaded; these are what its tiles and pop-ups need.
TEST_F(ShippedBoardsTest, EverySpotAndRewardCanBeShownAndPaid) {
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(Settings().GetBoardSettings().empty());
  for (const BoardSystemDto& board : Settings().GetBoardSettings()) {
    SCOPED_TRACE(board.BoardId);
    EXPECT_TRUE(board.BoardId >= 1 && board.BoardId <= 3);
    for (const BoardSpot& spot : board.Spots) {
      // Types in neither group, such as EMPTY and DASH_FORWARD, may have either value of the flag.
      if (PaysByPassing(spot.type)) EXPECT_TRUE(spot.pass) << "spot " << spot.order;
      if (PaysByLanding(spot.type)) EXPECT_FALSE(spot.pass) << "spot " << spot.order;
    }
    for (const auto& [reward, weight] : board.Rewards) {
      EXPECT_FALSE(IsUnshowable(reward.Type)) << static_cast<int>(reward.Type);
      EXPECT_GT(reward.Amount, 0);
      if (IsTimed(reward.Type)) EXPECT_LE(reward.Amount, kMinutesPerDay) << "minutes, not seconds";
    }
  }
}

TEST_F(ShippedBoardsTest, EachBoardSellsItsOwnDiceThatDoubleTheWeek) {
  // The set starts with the shop's item ids and grows by each board's, so insert reports a clash
  // with the shop as well as one between two boards.
  std::set<int> ids;
  for (const StoreItem& item : Settings().GetAllStoreItems()) {
    ids.insert(item.id);
  }
  for (const BoardSystemDto& board : Settings().GetBoardSettings()) {
    SCOPED_TRACE(board.BoardId);
    ASSERT_TRUE(board.StoreItem);
    EXPECT_TRUE(ids.insert(board.StoreItem->id).second) << "the item id is taken";
    EXPECT_GT(board.StoreItem->diceAmount, 0);
    EXPECT_TRUE(board.StoreItem->boardMultiplier);
  }
}

}  // namespace
}  // namespace mm
