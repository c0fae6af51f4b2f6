/*
 * Checks the levels that ship with the game in three ways: as data, by a scripted shot in level 2,
 * and by letting the bot win each level with a stored seed. The first two fetch levels by number
 * through ReadShipped, while the bot's runs are one parameterized test per level.
 */
#include <gtest/gtest.h>

#include "games/merge_shooter/game_record.h"
#include "games/merge_shooter/rules/merge_game.h"
#include "hosting/records/game_id.h"
#include "platform/asset_store.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "tests/support/fixtures.h"
#include "tools/bots/merge_shooter_trial.h"

namespace mm::merge_shooter {
namespace {

constexpr int kShippedLevels = 60;

std::optional<spawnLevel> ReadShipped(int number) {
  const AssetStore assets(FindAssetsDir(), FindAssetsDir() / "data");
  const std::optional<std::string> text = assets.Read(kRecord.levels.PathOf(number));
  // A missing file gives no level, which ends the counting loop below, so a gap in the numbering
  // shows up as a low count. A file that does not parse gives a default level instead, and the
  // loop goes on to check it.
  if (!text) return std::nullopt;
  return FromJson<spawnLevel>(*text).value_or(spawnLevel{});
}

TEST(MergeShooterShippedLevels, AreSoundAndTeachTheirLessons) {
  int count = 0;
  for (int number = 1; const std::optional<spawnLevel> level = ReadShipped(number); ++number) {
    EXPECT_EQ(level->Problem(), "") << "level " << number;
    ++count;
  }
  EXPECT_EQ(count, kShippedLevels);
  const spawnLevel first = *ReadShipped(1);
  EXPECT_GE(first.Columns().size(), 3u);
  EXPECT_GE(ReadShipped(2)->Columns().size(), 5u);
  EXPECT_GT(ReadShipped(34)->CameraFrames(), 0);
  EXPECT_EQ(ReadShipped(33)->CameraFrames(), 0);
}

TEST(MergeShooterShippedLevels, TheSecondLevelsShotMergesThreeEightsIntoAColumnRocket) {
  Random random(1);
  MergeGame game(*ReadShipped(2), 1, random);
  ASSERT_EQ(game.Shooter()->number, 8);
  const std::optional<Outcome> outcome = game.Shoot(2);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->steps[1].merge.earned, 2);
  EXPECT_EQ(game.Shooter()->type, TileType::RocketVertical);
  EXPECT_TRUE(game.Shoot(4));
}

using MergeShooterWinningSeed = testing::TestWithParam<int>;

TEST_P(MergeShooterWinningSeed, TheBotWins) {
  // The number is padded to three digits, so level 7 reads the fixture 007.
  const std::string seed =
      ReadFixture(fmt::format("merge_shooter/winning_seeds/{:03}", GetParam()));
  EXPECT_TRUE(PlayTrial({.level = GetParam(), .seed = std::stoull(seed)}).won)
      << "after a change to the rules or the level, see data/levels/merge_shooter/README.md";
}

// Range leaves out its end, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, MergeShooterWinningSeed,
                         testing::Range(1, kShippedLevels + 1), testing::PrintToStringParamName());

}  // namespace
}  // namespace mm::merge_shooter
