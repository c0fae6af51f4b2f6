#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace mm {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kFullTurn = 360;

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// The unit vector at an angle in degrees, counter-clockwise from the x axis.
Vec2 Direction(float degrees);
float AngleOf(Vec2 direction);

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

// An upright rectangle; y points up, so `min` is the bottom left corner.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  // The point at a fraction of each side: (0, 0) is `min`, (1, 1) is `max`.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  // Nothing for a rectangle turned inside out.
  float Area() const;
  bool Contains(Vec2 point) const;
  bool Contains(const Rect& inner) const;
  bool Overlaps(const Rect& other) const;
  // Turned inside out where the two do not overlap.
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
};

// The area of the triangle's part that lies inside the rectangle, whichever way its corners run.
float TriangleAreaInside(Vec2 a, Vec2 b, Vec2 c, const Rect& rect);

// An affine map of the plane.
struct Transform {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

  Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
  // This map applied after `inner`.
  Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, Apply(inner.origin)};
  }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // Whether it maps an upright rectangle to an upright rectangle, unturned and unsheared.
  bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
  // The inverse; a collapsed map (scale 0) inverts to its translation alone.
  Transform Inverse() const;
  Rect Bounds(const Rect& rect) const;
};

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

}  // namespace mm
