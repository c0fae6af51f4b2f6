#pragma once

#include <string>

#include "games/matching/tile_match/levels/level_choice.h"
#include "games/matching/tile_match/levels/level_data.h"

namespace mm::tile_match {

// What a level of the shipped list is made from: the size of its lowest layer, how many layers
// stand on it, how many icons it deals and which features it spreads.
struct LevelRecipe {
  int width = 4;
  int height = 4;
  int layers = 2;
  int icons = 3;
  int glass = 0;
  int mystery = 0;
  int curtains = 0;
  int bombs = 0;
  int bombMoves = 0;
};

// The recipe of a level of the shipped list, counted from 1; difficulty rises with the level and
// each feature first comes at its tutorial level.
LevelRecipe RecipeOf(int level);

// Makes a level that the solver wins, or throws when no deal of its recipe can be won.
TileLevel MakeLevel(int level);

// Whether a greedy player who sees every icon empties the board, in one of `tries` runs that
// break ties by the seed.
bool SolverWins(const TilePart& part, int tries, uint64_t seed);

// The level as its file holds it, one grid row a line.
std::string LevelText(const TileLevel& level);

}  // namespace mm::tile_match
