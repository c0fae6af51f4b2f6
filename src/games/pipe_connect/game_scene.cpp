#include "games/pipe_connect/game_scene.h"

#include "games/common/level_lifecycle.h"
#include "games/pipe_connect/game_record.h"
#include "games/pipe_connect/level_manager.h"
#include "games/pipe_connect/sound_manager.h"
#include "hosting/flow/platform_games.h"

namespace mm::pipe_connect {

GameScene::GameScene() : GameRoot(kRecord) {}

void GameScene::BuildGame() { Make<PipeConnect_SoundManager>(); }

void GameScene::setupLevel() {
  const std::optional<spawnLevel> level =
      Lifecycle().Load<spawnLevel>(Host().GetCurrentGameLevel());
  if (!level) return;
  levelManager = Add<PipeConnect_LevelManager>(*this, *level);
}

}  // namespace mm::pipe_connect
