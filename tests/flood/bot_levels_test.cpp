#include <gtest/gtest.h>

#include "games/flood/game_record.h"
#include "tools/drive/level_player.h"

namespace mm::flood {
namespace {

// Every level the host can ask for: 1 to 59 (level 0 is never asked for).
constexpr int kLastLevel = 59;

class ShippedFloodLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedFloodLevel, IsWonByTheBotFromWhatTheBoardShows) {
  Harness app;
  StartAtLevel(app, kRecord.id, GetParam());
  EXPECT_TRUE(PlayLevel(app));
}

INSTANTIATE_TEST_SUITE_P(All, ShippedFloodLevel, testing::Range(1, kLastLevel + 1));

}  // namespace
}  // namespace mm::flood
