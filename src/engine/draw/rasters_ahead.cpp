#include "engine/draw/rasters_ahead.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/image.h"
#include "engine/draw/renderer.h"
#include "engine/scene/display.h"
#include "engine/text/text.h"

namespace mm {
namespace {

Rect Within(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool IsEmpty(const Rect& rect) { return rect.min.x > rect.max.x || rect.min.y > rect.max.y; }

}  // namespace

void RastersAhead::Ask(Node& root, Vec2 shift) {
  // Without a window nothing is drawn, and what is made ahead would never show.
  Node* parent = root.Parent();
  if (!parent || !root._activeSelf || !root.Application().Drawing().IsAttached()) return;
  const DisplayInfo& display = root.Display();
  const RastersAhead asking(display.CanvasRect().Grown(-1), display.PixelsPerUnit());
  Place place{.transform = parent->GlobalTransform() * root.TransformWithin(parent->LocalRect()),
              .rect = root.LocalRectWithin(parent->LocalRect()),
              .window = asking._canvas};
  place.transform.origin += shift;
  for (const Node* node = &root; node; node = node->Parent())
    place.restingScale *= node->_unitScale;
  root.SettleLayout();
  asking.AskFor(root, place);
  for (Node* child : root._children)
    asking.Visit(*child, place);
}

// As the drawing's gathering walks a node: what is inactive, faded out or scaled to nothing shows
// nothing, and what a clip leaves out of the canvas is not drawn. What is lifted out of its
// parent's order leaves its parent's clip too.
void RastersAhead::Visit(Node& node, const Place& parent) const {
  if (!node._activeSelf || !node.IsAlive() || node._scale.x == 0 || node._scale.y == 0) return;
  node.SettleLayout();
  Place place{.transform = parent.transform * node.TransformWithin(parent.rect),
              .rect = node.LocalRectWithin(parent.rect),
              .alpha = parent.alpha * node._tint.a * node._alpha,
              .restingScale = parent.restingScale * node._unitScale,
              .window = node._sortKey ? _canvas : parent.window};
  if (place.alpha < kInvisible) return;
  AskFor(node, place);
  if (node._clipRadius) {
    place.window = Within(place.window, place.transform.Bounds(place.rect));
    if (IsEmpty(place.window)) return;
  }
  for (Node* child : node._children)
    Visit(*child, place);
}

// At the scale at which the node is first drawn: as it stands, or as it stands still if larger.
void RastersAhead::AskFor(Node& node, const Place& place) const {
  auto* image = dynamic_cast<Image*>(&node);
  auto* text = image ? nullptr : dynamic_cast<Text*>(&node);
  if ((!image && !text) || !place.window.Overlaps(place.transform.Bounds(place.rect))) return;
  const Transform& transform = place.transform;
  const float drawn = std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
  const float pixelsPerUnit = std::max(drawn, place.restingScale) * _pixelsPerCanvasUnit;
  if (image) image->AskForRaster(place.rect, pixelsPerUnit);
  if (text) text->AskForGlyphs(pixelsPerUnit);
}

}  // namespace mm
