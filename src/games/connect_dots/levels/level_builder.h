#pragma once

#include "games/connect_dots/levels/level_data.h"
#include "games/connect_dots/rules/board.h"
#include "games/connect_dots/rules/gravity.h"
#include "platform/random.h"

namespace mm::connect_dots {

// What a level starts with, besides its board.
struct LevelStart {
  Goals goals;
  int moves = 0;
  Palette palette;
};

// Fills the board from the level's record: a random board of the pool, its own tilemap or its older
// record, whichever comes first. `gameLevel` is the player's level, counted from 1.
LevelStart BuildLevel(const gldLevelData& level, const RandomBoards& randomBoards, int gameLevel,
                      Board& board, Random& rng);

// The row of the move table for random goals that add up to `goalSum`.
int MoveTableRow(int goalSum);

}  // namespace mm::connect_dots
