#pragma once

#include "games/common/bot.h"

namespace mm::card_solitaire {

// Plays what it sees: a face-up board card that matches the pile top, else a card from the pot.
// The expert takes the card that frees the most cards under it; the novice any that matches.
class CardSolitaireBot : public Bot {
 public:
  explicit CardSolitaireBot(BotSkill skill = BotSkill::Expert) : _skill(skill) {}

  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;

 private:
  BotSkill _skill;
};

}  // namespace mm::card_solitaire
