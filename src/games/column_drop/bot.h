#pragma once

#include "games/common/bot.h"

namespace mm::column_drop {

// Taps where the hand points; otherwise drops the current block where, on a copy of the board as
// shown, it clears the most blocks, with no look beyond that drop.
class ColumnDropBot : public Bot {
 public:
  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;
};

}  // namespace mm::column_drop
