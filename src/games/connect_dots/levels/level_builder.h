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

enum class BoardSource { Pool, Tilemap, LegacyRecord };

// A level that asks for a random board falls back on its older record when the pool is empty.
BoardSource SourceOf(const gldLevelData& level, const RandomBoards& randomBoards);

// Fills the board from the level's record. `gameLevel` is the player's level, counted from 1.
LevelStart BuildLevel(const gldLevelData& level, const RandomBoards& randomBoards, int gameLevel,
                      Board& board, Random& rng);

// The row of the move table for random goals that add up to `goalSum`.
int MoveTableRow(int goalSum);

}  // namespace mm::connect_dots
