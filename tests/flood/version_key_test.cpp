/*
 * Checks how a small JSON file chooses between two versions of the game, and that each choice
 * builds its own scene. The tests mount a text in place of the shipped file and read the choice
 * again through the same asset store.
 */
#include <gtest/gtest.h>

#include "games/common/bot.h"
#include "games/common/game_root.h"
#include "games/flood/game_record.h"
#include "games/flood/scene/dozod_izodar_manager.h"
#include "games/flood/scene_authored/game_scene.h"
#include "games/flood/version_key.h"
#include "platform/asset_store.h"
#include "platform/platform.h"

namespace mm::flood {
namespace {

TEST(FloodVersionKey, PicksTheSceneAuthoredVersionOnlyWhenTheFileNamesIt) {
  AssetStore assets(FindAssetsDir());
  EXPECT_EQ(ReadFloodVersion(assets), FloodVersion::FeatureBased) << "as shipped";
  const auto with = [&](const char* text) {
    // Each call mounts the file anew, so the latest text is the one read.
    assets.Mount("version", {{std::string(kVersionFile), text}});
    return ReadFloodVersion(assets);
  };
  EXPECT_EQ(with(R"({"version": "scene_authored"})"), FloodVersion::SceneAuthored);
  EXPECT_EQ(with(R"({"version": "feature_based"})"), FloodVersion::FeatureBased);
  // An unknown name, a missing key, broken JSON and a number in place of text must all fall back
  // to the feature-based version.
  for (const char* unknown : {R"({"version": "other"})", "{}", "{", R"({"version": 2})"}) {
    EXPECT_EQ(with(unknown), FloodVersion::FeatureBased) << unknown;
  }
}

TEST(FloodVersionKey, EachVersionHasItsOwnScene) {
  AssetStore assets(FindAssetsDir());
  EXPECT_NE(dynamic_cast<DozodIzodarManager*>(MakeChosenVersion(assets).get()), nullptr);
  assets.Mount("version", {{std::string(kVersionFile), R"({"version": "scene_authored"})"}});
  EXPECT_NE(dynamic_cast<scene_authored::GameScene*>(MakeChosenVersion(assets).get()), nullptr);
  EXPECT_NE(MakeBot(), nullptr);
}

}  // namespace
}  // namespace mm::flood
