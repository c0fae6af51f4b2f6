/*
 * Leaves each level to one level master, which BuildGame must add before OnStart asks it for the
 * level that the host names.
 */
#include "games/connect_dots/game_scene.h"

#include "games/connect_dots/game_record.h"
#include "games/connect_dots/level_master.h"
#include "hosting/flow/platform_games.h"

namespace mm::connect_dots {

GameScene::GameScene() : GameRoot(kRecord) {}

void GameScene::BuildGame() { levelMaster = Add<DuvireDizo_LevelMaster>(*this); }

void GameScene::OnStart() { PlayLevel(Host().GetCurrentGameLevel()); }

void GameScene::PlayLevel(int lvl) { levelMaster->setupLevel(lvl); }

}  // namespace mm::connect_dots
