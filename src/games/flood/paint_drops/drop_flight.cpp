#include "games/flood/paint_drops/drop_flight.h"

#include <algorithm>
#include <cmath>

namespace mm::flood {
namespace {

constexpr Vec2 kDown{0, -1};
constexpr float kSmallestLengths = 1e-15f;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

float FacingAngle(Vec2 direction) {
  const float lengths = glm::length(direction) * glm::length(kDown);
  if (lengths < kSmallestLengths) return 0;
  const float cosine = std::clamp(glm::dot(kDown, direction) / lengths, -1.f, 1.f);
  const float angle = std::acos(cosine) * kDegreesPerRadian;
  // The turn's sense is that of the cross product of down and the direction.
  const float cross = kDown.x * direction.y - kDown.y * direction.x;
  return cross >= 0 ? angle : -angle;
}

Vec2 ArcAt(Vec2 d, float arcSize, float progress) {
  const float outAndBack = 1 - std::abs(2 * std::clamp(progress, 0.f, 1.f) - 1);
  return ArcOffset(d, arcSize) * outAndBack;
}

}  // namespace mm::flood
