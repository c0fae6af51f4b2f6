#pragma once

#include "games/common/bot.h"

namespace mm::card_solitaire {

// Plays what it sees: a face-up board card that matches the pile top, the one that frees the
// most cards first, else a card from the pot.
class CardSolitaireBot : public Bot {
 public:
  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;
};

}  // namespace mm::card_solitaire
