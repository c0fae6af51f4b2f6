#include <gtest/gtest.h>

#include "games/flood/version_key.h"
#include "platform/asset_store.h"
#include "platform/platform.h"

namespace mm::flood {
namespace {

TEST(FloodVersionKey, PicksTheSceneAuthoredVersionOnlyWhenTheFileNamesIt) {
  AssetStore assets(FindAssetsDir());
  EXPECT_EQ(ReadFloodVersion(assets), FloodVersion::FeatureBased) << "as shipped";
  const auto with = [&](const char* text) {
    assets.Mount("version", {{std::string(kVersionFile), text}});
    return ReadFloodVersion(assets);
  };
  EXPECT_EQ(with(R"({"version": "scene_authored"})"), FloodVersion::SceneAuthored);
  EXPECT_EQ(with(R"({"version": "feature_based"})"), FloodVersion::FeatureBased);
  for (const char* unknown : {R"({"version": "other"})", "{}", "{", R"({"version": 2})"}) {
    EXPECT_EQ(with(unknown), FloodVersion::FeatureBased) << unknown;
  }
}

}  // namespace
}  // namespace mm::flood
