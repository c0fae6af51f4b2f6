/*
 * Ties the shared level scene to this game, handing it the record and adding a LevelManager for
 * each loaded level.
 */
#include "games/column_drop/game_scene.h"

#include "games/column_drop/game_record.h"
#include "games/column_drop/level_manager.h"
#include "games/column_drop/sound_manager.h"

namespace mm::column_drop {

GameScene::GameScene() : FileLevelScene(kRecord) {}

GameScene::~GameScene() = default;

Ref<LevelManager> GameScene::MakeLevel(LevelData level) { return Add<LevelManager>(*this, level); }

}  // namespace mm::column_drop
