/*
 * Makes the scene and the bots for the game's record; the plain bot takes its constructor's
 * default skill, Expert.
 */
#include "games/block_placement/game_record.h"

#include "games/block_placement/bot.h"
#include "games/block_placement/game_scene.h"

namespace mm::block_placement {

std::unique_ptr<GameRoot> MakeGame() { return std::make_unique<GameScene>(); }

std::unique_ptr<Bot> MakeBot() { return std::make_unique<BlockPlacementBot>(); }

std::unique_ptr<Bot> MakeNoviceBot() {
  return std::make_unique<BlockPlacementBot>(BotSkill::Novice);
}

}  // namespace mm::block_placement
