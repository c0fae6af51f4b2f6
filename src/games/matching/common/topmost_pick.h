#pragma once

#include <optional>

#include "games/matching/common/cover_graph.h"

namespace mm::matching {

// The piece on the board that a tap at a point of the table (x, z) lands on: of the outlines that
// hold the point, the one drawn last. A covered piece takes the tap as well, so the caller refuses
// it rather than reaching through to what lies below.
std::optional<int> PickTopmost(const CoverGraph& board, Vec2 point);

}  // namespace mm::matching
