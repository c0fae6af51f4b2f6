#include <gtest/gtest.h>

#include "games/merge_shooter/game_record.h"
#include "games/merge_shooter/rules/merge_game.h"
#include "hosting/records/game_id.h"
#include "platform/asset_store.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "tools/drive/level_player.h"

namespace mm::merge_shooter {
namespace {

std::optional<spawnLevel> ReadShipped(int number) {
  const AssetStore assets(FindAssetsDir(), FindAssetsDir() / "data");
  const std::optional<std::string> text = assets.Read(kRecord.levels.PathOf(number));
  if (!text) return std::nullopt;
  return FromJson<spawnLevel>(*text).value_or(spawnLevel{});
}

TEST(MergeShooterShippedLevels, AreSoundAndTeachTheirLessons) {
  int count = 0;
  for (int number = 1; const std::optional<spawnLevel> level = ReadShipped(number); ++number) {
    EXPECT_EQ(level->Problem(), "") << "level " << number;
    ++count;
  }
  EXPECT_GE(count, 60);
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

class ShippedMergeShooterLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedMergeShooterLevel, IsWonByTheBot) {
  Harness app;
  StartAtLevel(app, game_id::kMergeShooter, GetParam());
  EXPECT_TRUE(PlayLevel(app));
}

INSTANTIATE_TEST_SUITE_P(TutorialLevels, ShippedMergeShooterLevel, testing::Values(1, 2));

}  // namespace
}  // namespace mm::merge_shooter
