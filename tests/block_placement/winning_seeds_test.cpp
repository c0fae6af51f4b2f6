#include <gtest/gtest.h>

#include <fmt/format.h>

#include "tests/support/fixtures.h"
#include "tools/bots/block_placement_trial.h"
#include "tools/levels/make_block_levels/level_maker.h"

namespace mm::block_placement {
namespace {

// The queue of pieces is shuffled apart from the level's seed, by the app's generator: a level is
// given the same eight queues every run before it counts as lost, since the hardest levels are won
// in about half of them.
constexpr int kQueues = 8;

using BlockPlacementWinningSeed = testing::TestWithParam<int>;

TEST_P(BlockPlacementWinningSeed, TheBotWins) {
  const uint64_t seed =
      std::stoull(ReadFixture(fmt::format("block_placement/winning_seeds/{:03}", GetParam())));
  bool won = false;
  for (uint64_t queue = 1; queue <= kQueues && !won; ++queue)
    won = PlayTrial(GetParam(), seed, BotSkill::Expert, {}, queue);
  EXPECT_TRUE(won) << "after a change to the rules or the level, run tune_block_placement --write";
}

INSTANTIATE_TEST_SUITE_P(Levels, BlockPlacementWinningSeed, testing::Range(1, kShippedLevels + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm::block_placement
