/*
 * Gives one game two versions and checks that its catalog entry chooses between them each time it
 * makes the scene, not when the catalog is built.
 */
#include "app/scene_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/common/game_root.h"
#include "hosting/records/game_id.h"
#include "platform/asset_store.h"
#include "platform/platform.h"

namespace mm {
namespace {

// Only the file's presence matters to PickVersion, so the test mounts an empty object.
constexpr const char* kPickFile = "data/levels/picked.json";

// The number makes each version a type of its own, which the dynamic_casts below can tell apart.
template <int kVersion>
class Version : public GameRoot {
 public:
  std::vector<int> GetBoosters() const override { return {}; }
  bool ApplyBooster(int) override { return false; }
  void PlayOn(FailMode) override {}

 private:
  void BuildGame() override {}
};

std::unique_ptr<GameRoot> MakeFirst() { return std::make_unique<Version<1>>(); }

std::unique_ptr<GameRoot> PickVersion(const AssetStore& assets) {
  if (assets.Exists(kPickFile)) return std::make_unique<Version<2>>();
  return MakeFirst();
}

TEST(SceneCatalog, AGameWithVersionsMakesTheOneThatTheShippedFilesPickAsItsSceneLoads) {
  AssetStore assets(FindAssetsDir());
  std::array games = kGames;
  // Ids start at one and the records lie in their order, hence the minus one. The array is a copy,
  // so kGames stays as it was.
  GameRecord& flood = games[game_id::kFlood - 1];
  flood.makeGame = &MakeFirst;
  flood.makeChosenVersion = &PickVersion;
  const SceneList scenes = AllScenes(assets, games);
  const auto entry = std::ranges::find(
      scenes.Entries(), std::string("Assets/Games/") + std::string(flood.name), &SceneEntry::path);
  ASSERT_NE(entry, scenes.Entries().end());

  EXPECT_TRUE(dynamic_cast<Version<1>*>(entry->make().get()));
  assets.Mount("pick", {{kPickFile, "{}"}});
  EXPECT_TRUE(dynamic_cast<Version<2>*>(entry->make().get()));
}

}  // namespace
}  // namespace mm
