/*
 * Ties the shared file-level scene to this game: it hands over the game's record and builds a
 * level manager from a level it is given.
 */
#include "games/pipe_connect/game_scene.h"

#include "games/pipe_connect/game_record.h"
#include "games/pipe_connect/level_manager.h"
#include "games/pipe_connect/sound_manager.h"

namespace mm::pipe_connect {

GameScene::GameScene() : FileLevelScene(kRecord) {}

GameScene::~GameScene() = default;

Ref<PipeConnect_LevelManager> GameScene::MakeLevel(spawnLevel level) {
  return Add<PipeConnect_LevelManager>(*this, level);
}

}  // namespace mm::pipe_connect
