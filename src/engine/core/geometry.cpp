/*
 * Does the plane geometry behind the header: angles, rectangle tests, clipped areas, and the
 * inverse and bounds of affine maps. The area of a triangle inside a rectangle comes from cutting
 * it by one side after another and measuring the polygon that is left.
 */
#include "engine/core/geometry.h"

#include <array>
#include <cmath>

namespace mm {

Vec2 Direction(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

float Rect::Area() const {
  // Clamped side by side, since two negative sides would multiply to a positive area.
  const Vec2 size = glm::max(Size(), Vec2(0));
  return size.x * size.y;
}

bool Rect::Contains(const Rect& inner) const {
  return inner.min.x >= min.x && inner.min.y >= min.y && inner.max.x <= max.x &&
         inner.max.y <= max.y;
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

// Rectangles that merely touch count as overlapping, though their intersection has no area.
bool Rect::Overlaps(const Rect& other) const {
  return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
         other.min.y <= max.y;
}

namespace {

// A triangle cut by the four sides of a rectangle has at most seven corners.
struct ConvexPolygon {
  // Each cut adds at most one corner to a convex polygon: 3 + 4 = 7.
  std::array<Vec2, 8> corners;
  int count = 0;
};

// Keeps the part of the polygon where `depth` is not negative.
template <class Depth>
ConvexPolygon KeepWhere(const ConvexPolygon& polygon, Depth depth) {
  ConvexPolygon kept;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 a = polygon.corners[i], b = polygon.corners[(i + 1) % polygon.count];
    const float depthA = depth(a), depthB = depth(b);
    if (depthA >= 0) kept.corners[kept.count++] = a;
    // The edge crosses the cut. Depths of 3 and -1 put the crossing at 3 / (3 + 1) = 0.75 of the
    // way from `a` to `b`; as one depth is negative and the other is not, the divisor is not zero.
    if ((depthA >= 0) != (depthB >= 0)) {
      kept.corners[kept.count++] = Lerp(a, b, depthA / (depthA - depthB));
    }
  }
  return kept;
}

float AreaOf(const ConvexPolygon& polygon) {
  float twice = 0;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 a = polygon.corners[i], b = polygon.corners[(i + 1) % polygon.count];
    twice += a.x * b.y - b.x * a.y;
  }
  // The sign tells only which way the corners run.
  return std::abs(twice) / 2;
}

}  // namespace

float TriangleAreaInside(Vec2 a, Vec2 b, Vec2 c, const Rect& rect) {
  ConvexPolygon polygon{{a, b, c}, 3};
  polygon = KeepWhere(polygon, [&](Vec2 p) { return p.x - rect.min.x; });
  polygon = KeepWhere(polygon, [&](Vec2 p) { return rect.max.x - p.x; });
  polygon = KeepWhere(polygon, [&](Vec2 p) { return p.y - rect.min.y; });
  polygon = KeepWhere(polygon, [&](Vec2 p) { return rect.max.y - p.y; });
  return AreaOf(polygon);
}

Transform Transform::Inverse() const {
  constexpr float kCollapsed = 1e-12f;
  const float determinant = Determinant();
  if (std::abs(determinant) < kCollapsed) return {.origin = -origin};
  Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // `inverse.origin` is still zero here, so `Apply` uses the inverted axes alone: scale 2 with
  // origin (4, 0) gives (-2, 0).
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // A 4 by 2 rectangle turned by 90 degrees has the axes (0, 1) and (-1, 0), so its size becomes
  // (0, 4) + (2, 0) = (2, 4).
  return Rect::Around(Apply(rect.Center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

}  // namespace mm
