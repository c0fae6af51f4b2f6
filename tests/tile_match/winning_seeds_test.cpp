/*
 * Has a bot play each shipped level with the seed stored for it, and expects a win.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "games/matching/tile_match/levels/level_choice.h"
#include "tests/support/fixtures.h"
#include "tools/bots/tile_match_trial.h"

namespace mm::tile_match {
namespace {

using TileMatchWinningSeed = testing::TestWithParam<int>;

TEST_P(TileMatchWinningSeed, TheBotWins) {
  // Level 7 reads the fixture 007; stoull throws if its text does not begin with a number.
  const std::string seed = ReadFixture(fmt::format("tile_match/winning_seeds/{:03}", GetParam()));
  EXPECT_TRUE(PlayTrial(GetParam(), std::stoull(seed)))
      << "after a change to the rules or the level, run tune_tile_match --write";
}

// Range leaves out its end, hence the + 1 to reach the last level.
INSTANTIATE_TEST_SUITE_P(Levels, TileMatchWinningSeed, testing::Range(1, kShippedLevels + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm::tile_match
