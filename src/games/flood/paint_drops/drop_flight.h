#pragma once

#include "engine/core/geometry.h"

namespace mm::flood {

// The turn, in degrees about the view axis, that makes a drop's downward side point along
// `direction`: 0 for straight down, positive counter-clockwise. 0 for no direction.
float FacingAngle(Vec2 direction);

// How far a drop's arc bulges at its height, to the left of its travel `d`, for an arc of
// `arcSize` times the flight's length.
inline Vec2 ArcOffset(Vec2 d, float arcSize) { return Vec2(-d.y, d.x) * arcSize; }

// The drop's offset from the straight line at `progress` (0 to 1) of its flight: out to the
// full bulge at half time and back by the end.
Vec2 ArcAt(Vec2 d, float arcSize, float progress);

}  // namespace mm::flood
