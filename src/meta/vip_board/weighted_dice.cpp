/*
 * Draws a point between 0 and the sum of the weights and returns the side whose running total
 * first reaches it: weights 1, 2, 1 and a draw of 2.5 give side 1.
 */
#include "meta/vip_board/weighted_dice.h"

#include <numeric>

#include "platform/random.h"

namespace mm {

int WeightedDice::Roll(Random& random) const {
  const int sides = static_cast<int>(_weights.size());
  const float drawn = random.Range(0.f, std::accumulate(_weights.begin(), _weights.end(), 0.f));
  float total = 0;
  for (int side = 0; side < sides; ++side) {
    total += _weights[side];
    if (total >= drawn) return side;
  }
  // A die without weights skips the loop and gives -1.
  return sides - 1;
}

}  // namespace mm
