#pragma once

#include <span>
#include <vector>

#include "games/matching/common/board_space.h"

namespace mm::matching {

// The indexes of the positions in the order they are drawn, by ascending draw key; positions with
// equal keys keep their list order.
std::vector<int> DepthOrder(std::span<const Vec3> positions);

}  // namespace mm::matching
