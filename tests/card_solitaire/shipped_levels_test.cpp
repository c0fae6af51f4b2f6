#include <fmt/format.h>
#include <gtest/gtest.h>

#include "games/matching/card_solitaire/game_record.h"
#include "games/matching/card_solitaire/levels/level_data.h"
#include "hosting/records/game_id.h"
#include "platform/asset_store.h"
#include "platform/platform.h"
#include "tests/support/fixtures.h"
#include "tools/drive/level_player.h"

namespace mm::card_solitaire {
namespace {

constexpr int kShippedLevels = 40;
// The tutorial overlays show on levels 10 to 14, and only on levels of the list.
constexpr int kFirstTutorial = 10;
constexpr int kLastTutorial = 14;

TEST(ShippedSolitaireLevels, AreSoundAndTeachEachFeatureInTurn) {
  const AssetStore assets(FindAssetsDir());
  ASSERT_EQ(kRecord.levels.Count(assets), kShippedLevels);
  std::vector<int> tutorials;
  for (int number = 1; number <= kShippedLevels; ++number) {
    SCOPED_TRACE(number);
    const auto level = FromJson<SolitaireLevel>(*assets.Read(kRecord.levels.PathOf(number)));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Problem(), "");
    if (level->tutorial != 0) tutorials.push_back(number);
  }
  std::vector<int> expected;
  for (int number = kFirstTutorial; number <= kLastTutorial; ++number) {
    expected.push_back(number);
  }
  EXPECT_EQ(tutorials, expected);

  const int pooled = kBoardPool.Count(assets);
  ASSERT_GE(pooled, 1);
  for (int number = 1; number <= pooled; ++number) {
    const auto layout = FromJson<PoolLayout>(*assets.Read(kBoardPool.PathOf(number)));
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->Problem(), "");
  }
}

using WinningSeedTest = testing::TestWithParam<int>;

TEST_P(WinningSeedTest, TheBotWins) {
  const std::string text =
      ReadFixture(fmt::format("card_solitaire/winning_seeds/{:03}", GetParam()));
  const uint64_t seed = std::stoull(text);
  Harness app({.platform = {.seed = seed}});
  StartAtLevel(app, game_id::kCardMatch, GetParam());
  EXPECT_TRUE(PlayLevel(app, seed))
      << "after a change to the rules or the level, see data/levels/card_solitaire/README.md";
}

INSTANTIATE_TEST_SUITE_P(Levels, WinningSeedTest, testing::Range(1, kShippedLevels + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm::card_solitaire
