#pragma once

#include <vector>

#include "engine/motion/tween.h"

namespace mm {

// The point at a fraction of the way along a path of one point or more.
Vec2 PointOnPath(const std::vector<Vec2>& points, PathType type, float fraction);

}  // namespace mm
