#pragma once

#include "games/common/bot.h"

namespace mm::flood {

// Reads the colours on the board and taps the colour that brings the most tiles into the shape
// over this turn and the next, as a player who looks one turn ahead would. The novice looks at
// this turn only.
class FloodBot : public Bot {
 public:
  explicit FloodBot(bool looksAhead = true) : _looksAhead(looksAhead) {}

  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;

 private:
  bool _looksAhead;
};

}  // namespace mm::flood
