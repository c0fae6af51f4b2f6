/*
 * Makes the scene and the two bots for kRecord, which holds these functions as pointers; MakeBot()
 * relies on the bot's default skill, Expert.
 */
#include "games/merge_shooter/game_record.h"

#include "games/merge_shooter/bot.h"
#include "games/merge_shooter/game_scene.h"

namespace mm::merge_shooter {

std::unique_ptr<GameRoot> MakeGame() { return std::make_unique<GameScene>(); }

std::unique_ptr<Bot> MakeBot() { return std::make_unique<MergeShooterBot>(); }

std::unique_ptr<Bot> MakeNoviceBot() { return std::make_unique<MergeShooterBot>(BotSkill::Novice); }

}  // namespace mm::merge_shooter
