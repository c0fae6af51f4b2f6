#pragma once

#include <utility>
#include <vector>

#include "games/matching/common/smooth_noise.h"

namespace mm::matching {

// How a board of fewer than three pieces is shuffled.
enum class SmallBoards {
  // Drawn like any other board.
  Drawn,
  // The first piece trades places with the last, and that is all.
  SwapEnds,
};

// The swaps of a shuffle of `count` places, in order: each pass walks the places and trades each
// with a drawn partner. The pieces follow the swaps while whatever belongs to a place (its
// position, its draw order, the glass, curtain and bomb lying there) stays.
std::vector<std::pair<int, int>> ShuffleSwaps(int count, int passes, NoiseDraw& draw,
                                              SmallBoards small = SmallBoards::Drawn);

// The same swaps made on a list of places.
template <class Place>
void ShufflePlaces(std::vector<Place>& places, const std::vector<std::pair<int, int>>& swaps) {
  for (const auto& [a, b] : swaps)
    std::swap(places[a], places[b]);
}

}  // namespace mm::matching
