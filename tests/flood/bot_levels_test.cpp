#include <gtest/gtest.h>

#include "games/flood/game_record.h"
#include "tools/drive/level_player.h"

namespace mm::flood {
namespace {

// The levels before the first key, which the board's own rules play out; the others join as
// their features' views come in.
constexpr int kLevelsWithoutFeatures = 14;

class ShippedFloodLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedFloodLevel, IsWonByTheBotFromWhatTheBoardShows) {
  Harness app;
  StartAtLevel(app, kRecord.id, GetParam());
  EXPECT_TRUE(PlayLevel(app));
}

INSTANTIATE_TEST_SUITE_P(All, ShippedFloodLevel, testing::Range(1, kLevelsWithoutFeatures + 1));

}  // namespace
}  // namespace mm::flood
