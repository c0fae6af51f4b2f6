/*
 * Paints the node's rectangle as one quad, or as up to four bands around the part that an opaque
 * cover hides. Draw asks Hole for that part anew on each call, so a cover that moves or fades is
 * followed. When a condition of Hole fails, the whole rectangle is painted, which costs pixels but
 * leaves no gap.
 */
#include "kit/covered_fill.h"

#include <algorithm>

#include "engine/draw/painter.h"

namespace mm::kit {
namespace {

// The alpha that the node and all that it inherits give its pixels.
float AlphaInHierarchy(const Node& node) {
  // The node's colour counts once, while Alpha and Tint multiply in from each ancestor too: 0.5
  // under a parent at 0.5 gives 0.25.
  float alpha = node.OwnColor().a;
  for (const Node* inner = &node; inner; inner = inner->Parent())
    alpha *= inner->Alpha() * inner->Tint().a;
  return alpha;
}

bool IsUpright(const Transform& transform) {
  return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

}  // namespace

void CoveredFill::Draw(Painter& painter) {
  const Rect& whole = painter.NodeRect();
  const std::optional<Rect> hole = Hole(painter);
  if (!hole) return painter.Quad(painter.White(), whole, OwnColor());
  // Below and above the hole across the whole width, and beside it.
  const Rect bands[] = {{whole.min, {whole.max.x, hole->min.y}},
                        {{whole.min.x, hole->max.y}, whole.max},
                        {{whole.min.x, hole->min.y}, {hole->min.x, hole->max.y}},
                        {{hole->max.x, hole->min.y}, {whole.max.x, hole->max.y}}};
  for (const Rect& band : bands) {
    // A hole that touches an edge makes the band there empty, so it is skipped.
    if (band.min.x < band.max.x && band.min.y < band.max.y)
      painter.Quad(painter.White(), band, OwnColor());
  }
}

std::optional<Rect> CoveredFill::Hole(const Painter& painter) const {
  if (!_cover || !_cover->IsActiveInHierarchy() || AlphaInHierarchy(*_cover) < 1) return {};
  const std::optional<Rect> middle = _cover->SlicedMiddle();
  if (!middle) return {};
  const Transform toFill = painter.NodeTransform().Inverse() * _cover->GlobalTransform();
  if (!IsUpright(painter.NodeTransform()) || !IsUpright(toFill)) return {};
  const Vec2 a = toFill.Apply(middle->min), b = toFill.Apply(middle->max);
  const Rect& whole = painter.NodeRect();
  // A mirrored cover swaps its corners, hence min and max of both. Clipping to the fill turns
  // 60..140 over a fill of 0..100 into 60..100.
  const Rect hole{glm::max(glm::min(a, b), whole.min), glm::min(glm::max(a, b), whole.max)};
  if (hole.min.x >= hole.max.x || hole.min.y >= hole.max.y) return {};
  return hole;
}

}  // namespace mm::kit
