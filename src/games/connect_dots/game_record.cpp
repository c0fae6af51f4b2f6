/*
 * Makes a new scene or bot on each call and gives it to the caller; the bots differ only in skill.
 */
#include "games/connect_dots/game_record.h"

#include "games/connect_dots/bot.h"
#include "games/connect_dots/game_scene.h"

namespace mm::connect_dots {

std::unique_ptr<GameRoot> MakeGame() { return std::make_unique<GameScene>(); }

std::unique_ptr<Bot> MakeBot() { return std::make_unique<ConnectDotsBot>(); }

std::unique_ptr<Bot> MakeNoviceBot() { return std::make_unique<ConnectDotsBot>(BotSkill::Novice); }

}  // namespace mm::connect_dots
