#pragma once

#include <vector>

namespace mm::connect_dots {

// The share of its games that the bot should win on a level. It falls through the list, dips on
// every fifth level, and is high where a special tile is new.
double WantedWinRate(int level);

// The moves with which that share of the measured games would have been won.
int MovesFor(std::vector<int> movesNeeded, double winRate);

}  // namespace mm::connect_dots
