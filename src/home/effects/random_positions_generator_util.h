#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace mm {

class Node;

// Canvas units in one of the world units that burst radii are given in.
inline constexpr float kCanvasUnitsPerWorldUnit = 30;

namespace RandomPositionsGeneratorUtil {

// Global points at even angles round `target`, in random order, each between
// `circularShapePrecisionFactor` and 1 times `radius` (in world units) away.
std::vector<Vec2> GenerateRandom2DPositionsInCircle(int numPositions, float radius,
                                                    const Node& target,
                                                    float circularShapePrecisionFactor);

}  // namespace RandomPositionsGeneratorUtil

}  // namespace mm
