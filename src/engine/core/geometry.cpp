#include "engine/core/geometry.h"

#include <cmath>

namespace mm {

Vec2 Direction(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

bool Rect::Contains(Vec2 point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool Rect::Overlaps(const Rect& other) const {
  return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
         other.min.y <= max.y;
}

Transform Transform::Inverse() const {
  constexpr float kCollapsed = 1e-12f;
  const float determinant = Determinant();
  if (std::abs(determinant) < kCollapsed) return {.origin = -origin};
  Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  return Rect::Around(Apply(rect.Center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

}  // namespace mm
