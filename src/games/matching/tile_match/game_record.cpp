/*
 * The factories behind the record's function pointers: each call makes a new object that the
 * caller owns, and the bot by default is the expert.
 */
#include "games/matching/tile_match/game_record.h"

#include "games/matching/tile_match/bot.h"
#include "games/matching/tile_match/game_scene.h"

namespace mm::tile_match {

std::unique_ptr<GameRoot> MakeGame() { return std::make_unique<GameScene>(); }

std::unique_ptr<Bot> MakeBot() { return std::make_unique<TileMatchBot>(); }

std::unique_ptr<Bot> MakeNoviceBot() { return std::make_unique<TileMatchBot>(BotSkill::Novice); }

}  // namespace mm::tile_match
