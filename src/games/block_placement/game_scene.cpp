/*
 * Loads the game's settings and builds the level from them; ReadLevelNeeds must have returned true
 * before MakeLevel runs, as MakeLevel reads the settings without a check.
 */
#include "games/block_placement/game_scene.h"

#include <utility>

#include "games/block_placement/audio_controller.h"
#include "games/block_placement/game_record.h"
#include "games/block_placement/level_manager.h"
#include "games/block_placement/settings_file.h"

namespace mm::block_placement {

GameScene::GameScene() : FileLevelScene(kRecord) {}

GameScene::~GameScene() = default;

bool GameScene::ReadLevelNeeds() {
  settings = LoadLevel<Orvane::GamePlaySettings>(Orvane::kSettingsFile);
  return settings.has_value();
}

Ref<RarizOrud_LevelManager> GameScene::MakeLevel(Orvane::BlockLevel level) {
  return Add<RarizOrud_LevelManager>(*this, std::move(level), *settings);
}

}  // namespace mm::block_placement
