#include <gtest/gtest.h>

#include <fmt/format.h>

#include "tests/support/fixtures.h"
#include "tools/bots/block_placement_trial.h"
#include "tools/levels/make_block_levels/level_maker.h"

namespace mm::block_placement {
namespace {

// The queue of pieces is shuffled unseeded, so a seed fixes only the bot's choices: the level is
// given up to eight queues before it counts as lost: the hardest levels are won in half of them.
constexpr int kQueues = 8;

using BlockPlacementWinningSeed = testing::TestWithParam<int>;

TEST_P(BlockPlacementWinningSeed, TheBotWins) {
  const uint64_t seed =
      std::stoull(ReadFixture(fmt::format("block_placement/winning_seeds/{:03}", GetParam())));
  bool won = false;
  for (int queue = 0; queue < kQueues && !won; ++queue)
    won = PlayTrial(GetParam(), seed);
  EXPECT_TRUE(won) << "after a change to the rules or the level, run tune_block_placement --write";
}

INSTANTIATE_TEST_SUITE_P(Levels, BlockPlacementWinningSeed, testing::Range(1, kShippedLevels + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm::block_placement
