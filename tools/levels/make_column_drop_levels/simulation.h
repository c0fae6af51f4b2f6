#pragma once

#include <optional>

#include "games/column_drop/levels/level_data.h"

namespace mm::column_drop {

// One play of a level by the novice strategy of the bot, on the rules alone.
struct PlayResult {
  bool won = false;
  // Moves spent until the win or the loss.
  int moves = 0;
};

// Plays with `moves` at most; a streak's extra move is not counted, so the result errs hard.
PlayResult PlayLevel(const LevelData& level, int levelNumber, int moves, uint64_t seed);

}  // namespace mm::column_drop
