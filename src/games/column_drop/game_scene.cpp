#include "games/column_drop/game_scene.h"

#include "games/column_drop/game_record.h"
#include "games/column_drop/level_manager.h"
#include "games/column_drop/sound_manager.h"
#include "games/common/level_lifecycle.h"
#include "hosting/flow/platform_games.h"

namespace mm::column_drop {

GameScene::GameScene() : GameRoot(kRecord) {}

void GameScene::BuildGame() { Make<VozozIdur_SoundManager>(); }

void GameScene::setupLevel() {
  const std::optional<LevelData> level = Lifecycle().Load<LevelData>(Host().GetCurrentGameLevel());
  if (!level) return;
  levelManager = Add<LevelManager>(*this, *level);
}

}  // namespace mm::column_drop
