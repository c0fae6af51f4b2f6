#include "games/block_placement/game_scene.h"
#include "games/block_placement/settings_file.h"

#include "games/block_placement/audio_controller.h"
#include "games/block_placement/game_record.h"
#include "games/block_placement/level_manager.h"
#include "games/common/level_lifecycle.h"
#include "hosting/flow/platform_games.h"

namespace mm::block_placement {

GameScene::GameScene() : GameRoot(kRecord) {}

void GameScene::BuildGame() { Make<AudioController>(); }

void GameScene::setupLevel() {
  const std::optional<Orvane::GamePlaySettings> settings =
      LoadLevel<Orvane::GamePlaySettings>(Orvane::kSettingsFile);
  if (!settings) return;
  std::optional<Orvane::BlockLevel> level =
      Lifecycle().Load<Orvane::BlockLevel>(Host().GetCurrentGameLevel());
  if (!level) return;
  levelManager = Add<RarizOrud_LevelManager>(*this, std::move(*level), *settings);
}

}  // namespace mm::block_placement
