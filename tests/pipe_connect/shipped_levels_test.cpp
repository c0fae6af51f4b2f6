#include <gtest/gtest.h>

#include "games/pipe_connect/levels/level_data.h"
#include "hosting/records/game_id.h"
#include "tools/drive/level_player.h"

namespace mm::pipe_connect {
namespace {

constexpr int kShippedLevels = 60;

class ShippedPipeLevel : public testing::TestWithParam<int> {};

// The bot draws only stored solutions, so its win shows that they are disjoint and fill the board.
TEST_P(ShippedPipeLevel, IsWonByDraggingItsStoredSolutions) {
  Harness app;
  ASSERT_EQ(kLevels.Count(app.System().assets), kShippedLevels);
  StartAtLevel(app, game_id::kPipeConnect, GetParam());
  EXPECT_TRUE(PlayLevel(app));
}

INSTANTIATE_TEST_SUITE_P(All, ShippedPipeLevel, testing::Range(1, kShippedLevels + 1));

}  // namespace
}  // namespace mm::pipe_connect
