#include "games/flood/game_record.h"

#include "games/flood/bot.h"
#include "games/flood/scene/dozod_izodar_manager.h"
#include "games/flood/scene_authored/game_record.h"
#include "platform/asset_store.h"
#include "platform/platform.h"

namespace mm::flood {
namespace {

// The shipped data file, read when the game's scene is made.
FloodVersion ShippedVersion() { return ReadFloodVersion(AssetStore(FindAssetsDir())); }

}  // namespace

std::unique_ptr<GameRoot> MakeGame(FloodVersion version) {
  if (version == FloodVersion::SceneAuthored) return scene_authored::MakeGame();
  return std::make_unique<DozodIzodarManager>();
}

std::unique_ptr<Bot> MakeBot(FloodVersion version) {
  if (version == FloodVersion::SceneAuthored) return scene_authored::MakeBot();
  return std::make_unique<FloodBot>();
}

// The one switch between the two versions of the game.
std::unique_ptr<GameRoot> MakeGame() { return MakeGame(ShippedVersion()); }

std::unique_ptr<Bot> MakeBot() { return MakeBot(ShippedVersion()); }

std::unique_ptr<Bot> MakeNoviceBot() {
  // The scene-authored version has no novice; its bot plays in that place.
  if (ShippedVersion() == FloodVersion::SceneAuthored) return scene_authored::MakeBot();
  return std::make_unique<FloodBot>(false);
}

}  // namespace mm::flood
