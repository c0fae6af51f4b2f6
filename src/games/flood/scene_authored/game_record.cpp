/*
 * Supplies the factories that kRecord points to: the scene, a bot that plans ahead and a novice
 * bot that does not.
 */
#include "games/flood/scene_authored/game_record.h"

#include "games/flood/scene_authored/bot.h"
#include "games/flood/scene_authored/game_scene.h"

namespace mm::flood::scene_authored {

std::unique_ptr<GameRoot> MakeGame() { return std::make_unique<GameScene>(); }

std::unique_ptr<Bot> MakeBot() { return std::make_unique<SceneFloodBot>(); }

std::unique_ptr<Bot> MakeNoviceBot() { return std::make_unique<SceneFloodBot>(false); }

}  // namespace mm::flood::scene_authored
