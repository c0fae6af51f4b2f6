/*
 * Finds points along a path. A Bezier path is one curve over all its points; the other types first
 * pick a leg by length and then interpolate within it.
 */
#include "engine/motion/path.h"

#include <algorithm>

namespace mm {
namespace {

// Takes a copy because each round overwrites the points with blends of neighbours, until one is
// left.
Vec2 OnBezier(std::vector<Vec2> points, float t) {
  for (; points.size() > 1; points.pop_back()) {
    for (size_t i = 0; i + 1 < points.size(); ++i)
      points[i] = Lerp(points[i], points[i + 1], t);
  }
  return points.front();
}

Vec2 OnCatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  return OnBezier({from, from + (to - before) / 6.f, to - (after - from) / 6.f, to}, t);
}

// Shares the way out by the lengths of the legs, which keeps the speed nearly even.
std::pair<int, float> LegAt(const std::vector<Vec2>& points, float fraction) {
  const int legs = static_cast<int>(points.size()) - 1;
  const auto length = [&](int leg) { return glm::distance(points[leg], points[leg + 1]); };
  float way = 0;
  for (int leg = 0; leg < legs; ++leg)
    way += length(leg) * fraction;
  int leg = 0;
  for (; leg < legs - 1 && way > length(leg); ++leg)
    way -= length(leg);
  // With legs of 3 and 1, fraction 0.9 is 3.6 along, so leg 1 at 0.6. A leg without length counts
  // as done, which avoids dividing by zero.
  return {leg, length(leg) > 0 ? way / length(leg) : 1};
}

}  // namespace

Vec2 PointOnPath(const std::vector<Vec2>& points, PathType type, float fraction) {
  // A single point has no leg to measure, so it must not reach `LegAt`.
  if (type == PathType::Bezier || points.size() == 1) return OnBezier(points, fraction);
  const auto [leg, t] = LegAt(points, fraction);
  // Clamping repeats the end points where the first and last legs lack a neighbour.
  const auto at = [&](int i) { return points[std::clamp<int>(i, 0, points.size() - 1)]; };
  if (type == PathType::Linear) return Lerp(at(leg), at(leg + 1), t);
  return OnCatmullRom(at(leg - 1), at(leg), at(leg + 1), at(leg + 2), t);
}

}  // namespace mm
