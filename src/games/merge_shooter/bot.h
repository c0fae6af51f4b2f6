#pragma once

#include "games/common/bot.h"

namespace mm::merge_shooter {

// Taps the column whose shot merges best, as far as it sees the board and the shooter: a merge
// with more tiles first, then a higher number, then the column with the most room.
class MergeShooterBot : public Bot {
 public:
  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;
};

}  // namespace mm::merge_shooter
