#include <gtest/gtest.h>

#include "games/flood/scene_authored/game_record.h"
#include "hosting/records/game_id.h"
#include "tests/flood_scene_authored/this_version.h"
#include "tools/drive/level_player.h"

namespace mm::flood::scene_authored {
namespace {

constexpr int kShippedLevels = 20;

class ShippedSceneFloodLevel : public testing::TestWithParam<int> {};

// Each level is won by the bot that takes the colour that most tiles have beside the shape, so by
// a player who does not plan ahead; the tutorial by following the hand.
TEST_P(ShippedSceneFloodLevel, IsWonByAPlayerWhoDoesNotPlanAhead) {
  Harness app(ThisVersion());
  ASSERT_EQ(kLevels.Count(app.System().assets), kShippedLevels);
  StartAtLevel(app, game_id::kFlood, GetParam());
  EXPECT_TRUE(PlayLevel(app, static_cast<uint64_t>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(All, ShippedSceneFloodLevel, testing::Range(1, kShippedLevels + 1));

}  // namespace
}  // namespace mm::flood::scene_authored
