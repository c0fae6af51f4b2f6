/*
 * Sorts indexes and leaves the positions untouched: heights 1 and 0, both at z 0, give keys 100
 * and 0, so the result is 1, 0.
 */
#include "games/matching/common/depth_order.h"

#include <algorithm>
#include <numeric>

namespace mm::matching {

std::vector<int> DepthOrder(std::span<const Vec3> positions) {
  std::vector<int> order(positions.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return DrawKey(positions[a]) < DrawKey(positions[b]); });
  return order;
}

}  // namespace mm::matching
