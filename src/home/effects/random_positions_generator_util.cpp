/*
 * Picks one point per equal slice of a full turn, at a random distance from the node, then
 * shuffles them so that using them in order doesn't sweep round the circle.
 */
#include "home/effects/random_positions_generator_util.h"

#include "engine/core/app.h"
#include "engine/scene/node.h"
#include "platform/random.h"

namespace mm {

std::vector<Vec2> RandomPositionsGeneratorUtil::GenerateRandom2DPositionsInCircle(
    int numPositions, float radius, const Node& target, float circularShapePrecisionFactor) {
  Random& random = target.Application().EffectsRng();
  const float reach = radius * kCanvasUnitsPerWorldUnit;
  const int first = numPositions / 4;
  std::vector<Vec2> points;
  // Eight points use steps 2 to 9, which still gives eight different angles.
  for (int step = first; step < first + numPositions; ++step) {
    const float angle = kFullTurn * static_cast<float>(step) / static_cast<float>(numPositions);
    const float distance = random.Range(reach * circularShapePrecisionFactor, reach);
    points.push_back(target.GlobalPosition() + Direction(angle) * distance);
  }
  random.Shuffle(points);
  return points;
}

}  // namespace mm
