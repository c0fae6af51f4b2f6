/*
 * Defines the factories that kRecord points to, which keeps the scene and bot classes out of the
 * header; the two bots differ only in skill.
 */
#include "games/column_drop/game_record.h"

#include "games/column_drop/bot.h"
#include "games/column_drop/game_scene.h"

namespace mm::column_drop {

std::unique_ptr<GameRoot> MakeGame() { return std::make_unique<GameScene>(); }

std::unique_ptr<Bot> MakeBot() { return std::make_unique<ColumnDropBot>(BotSkill::Expert); }

std::unique_ptr<Bot> MakeNoviceBot() { return std::make_unique<ColumnDropBot>(BotSkill::Novice); }

}  // namespace mm::column_drop
