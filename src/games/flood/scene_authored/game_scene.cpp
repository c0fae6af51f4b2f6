/*
 * Starts the scene from kRecord and builds its parts, the sound manager before the level manager,
 * which receives the scene as its root.
 */
#include "games/flood/scene_authored/game_scene.h"

#include "games/flood/scene_authored/game_record.h"
#include "games/flood/scene_authored/level_manager.h"
#include "games/flood/scene_authored/sound_manager.h"

namespace mm::flood::scene_authored {

GameScene::GameScene() : GameRoot(kRecord) {}

void GameScene::BuildGame() {
  Make<DuzuvOzaz_SoundManager>();
  levelManager = Add<DuzuvOzaz_LevelManager>(*this);
}

}  // namespace mm::flood::scene_authored
