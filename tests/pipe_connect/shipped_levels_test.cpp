#include <gtest/gtest.h>

#include "games/pipe_connect/levels/level_data.h"
#include "games/pipe_connect/rules/board.h"
#include "hosting/records/game_id.h"
#include "platform/asset_store.h"
#include "platform/platform.h"
#include "tools/drive/level_player.h"

namespace mm::pipe_connect {
namespace {

constexpr int kShippedLevels = 60;

class ShippedPipeLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedPipeLevel, IsWonByTheBotFromWhatTheBoardShows) {
  Harness app;
  ASSERT_EQ(kLevels.Count(app.System().assets), kShippedLevels);
  StartAtLevel(app, game_id::kPipeConnect, GetParam());
  EXPECT_TRUE(PlayLevel(app));
}

// The novice sees only free ways and gaps, so it must still be able to finish a small board.
TEST(ShippedPipeLevel, IsWonByTheNoviceOnAnEarlyBoard) {
  Harness app;
  StartAtLevel(app, game_id::kPipeConnect, 4);
  EXPECT_TRUE(PlayLevel(app, 1, BotSkill::Novice));
}

// Help draws the stored solutions, so each must join its pair, and together they fill the board.
TEST(ShippedPipeSolutions, JoinTheirPairsAndFillTheBoard) {
  const AssetStore assets(FindAssetsDir(), FindAssetsDir() / "data");
  for (int number = 1; number <= kShippedLevels; ++number) {
    const Board board(FromJson<spawnLevel>(*assets.Read(kLevels.PathOf(number))).value());
    std::set<Cell> covered;
    for (int pair = 0; pair < board.getHolesLength(); ++pair) {
      const Cells& route = board.getPathFromIndex(pair);
      ASSERT_GE(route.size(), 2u) << number;
      EXPECT_EQ(board.HoleAt(route.front()), pair) << number;
      EXPECT_EQ(board.HoleAt(route.back()), pair) << number;
      for (size_t k = 1; k < route.size(); ++k) {
        const Cell step = route[k] - route[k - 1];
        EXPECT_EQ(std::abs(step.x) + std::abs(step.y), 1) << number;
      }
      covered.insert(route.begin(), route.end());
    }
    EXPECT_EQ(covered, board.Tiles()) << number;
  }
}

INSTANTIATE_TEST_SUITE_P(All, ShippedPipeLevel, testing::Range(1, kShippedLevels + 1));

}  // namespace
}  // namespace mm::pipe_connect
