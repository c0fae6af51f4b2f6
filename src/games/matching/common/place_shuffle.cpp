/*
 * Lists the swaps of a shuffle as index pairs without touching any places.
 */
#include "games/matching/common/place_shuffle.h"

namespace mm::matching {
namespace {

constexpr int kSmallBoard = 3;

}  // namespace

std::vector<std::pair<int, int>> ShuffleSwaps(int count, int passes, NoiseDraw& draw,
                                              SmallBoards small) {
  std::vector<std::pair<int, int>> swaps;
  const bool swapEnds = small == SmallBoards::SwapEnds && count < kSmallBoard;
  for (int pass = 0; pass < passes; ++pass) {
    for (int i = 0; i < count; ++i) {
      const int partner = swapEnds ? (i == 0 ? count - 1 : 0) : draw.Next(count);
      // Swapping ends, a count of 2 gives the one pair (0, 1), while a single piece is its own
      // partner and leaves the list empty.
      if (partner == i) continue;
      swaps.emplace_back(i, partner);
      if (swapEnds) return swaps;
    }
  }
  return swaps;
}

}  // namespace mm::matching
