#pragma once

#include "engine/scene/node.h"

namespace mm::matching {

// The ring of sparks that marks a piece sent back to the board by an undo: it swells and fades
// out over the piece, and then goes.
struct UndoBurst {
  static constexpr float kSeconds = 2.1f;
  static constexpr float kGrowth = 1.6f;
  static constexpr float kSide = 220;
};

// Shows the burst at a point of `layer`, for `seconds`.
Node& ShowUndoBurst(Node& layer, Vec2 at, float seconds = UndoBurst::kSeconds);
// The burst's motion on any node, which it destroys at the end.
void BurstAway(Node& burst, float seconds = UndoBurst::kSeconds);

}  // namespace mm::matching
