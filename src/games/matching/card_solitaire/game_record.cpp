/*
 * Defines the factories that the game's record points to: one for the scene, two for the bot, at
 * its default Expert skill or as Novice.
 */
#include "games/matching/card_solitaire/game_record.h"

#include "games/matching/card_solitaire/bot.h"
#include "games/matching/card_solitaire/game_scene.h"

namespace mm::card_solitaire {

std::unique_ptr<GameRoot> MakeGame() { return std::make_unique<GameScene>(); }

std::unique_ptr<Bot> MakeBot() { return std::make_unique<CardSolitaireBot>(); }

std::unique_ptr<Bot> MakeNoviceBot() {
  return std::make_unique<CardSolitaireBot>(BotSkill::Novice);
}

}  // namespace mm::card_solitaire
