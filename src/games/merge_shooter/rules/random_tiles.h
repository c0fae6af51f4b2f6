#pragma once

#include <vector>

namespace mm {
class Random;
}

namespace mm::merge_shooter {

// The numbers that a board's random tile may take: the lowest, doubled while it stays at most 32
// (or the lowest), without the skipped ones.
std::vector<int> RandomCandidates(int lowest, const std::vector<int>& skipped);

// A candidate that differs from the tiles left of and above the cell (0 where there is none). When
// every candidate equals one of them, any candidate will do, so that the draw always ends.
int DrawRandomTile(const std::vector<int>& candidates, int left, int above, Random& random);

}  // namespace mm::merge_shooter
