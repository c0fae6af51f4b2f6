#pragma once

#include <string>

#include "games/block_placement/template/level_layout.h"

namespace mm::block_placement {

// The levels that the tutorial and the first layouts leave to the maker.
inline constexpr int kFirstMadeLevel = 12;
inline constexpr int kShippedLevels = 60;

// A level drawn from its number: the board fills, the star kinds add up and bombs join as the
// numbers rise, and the plain goal is lowered until a player who looks one piece ahead wins it.
Orvane::BlockLevel MakeLevel(int number);
// How many of `tries` games that player wins, each with its own queue of pieces; the novice drops
// where nothing clears without weighing the fit.
int CountWins(const Orvane::BlockLevel& level, int number, int tries, bool novice = false);
// The file, in the format of the folder's README.
std::string LevelText(const Orvane::BlockLevel& level);

}  // namespace mm::block_placement
