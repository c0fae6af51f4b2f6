#include "games/flood/game_record.h"

#include "games/flood/bot.h"
#include "games/flood/scene/dozod_izodar_manager.h"
#include "platform/asset_store.h"
#include "platform/platform.h"

namespace mm::flood {

std::unique_ptr<GameRoot> MakeGame() {
  // The one switch between the two versions. Until the scene-authored one is built, its root
  // says so and the feature-based one plays.
  const FloodVersion version = ReadFloodVersion(AssetStore(FindAssetsDir()));
  return std::make_unique<DozodIzodarManager>(version);
}

std::unique_ptr<Bot> MakeBot() { return std::make_unique<FloodBot>(); }

std::unique_ptr<Bot> MakeNoviceBot() { return std::make_unique<FloodBot>(false); }

}  // namespace mm::flood
