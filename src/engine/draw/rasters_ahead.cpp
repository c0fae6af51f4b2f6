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
  const std::optional<RastersAhead> asking = For(root);
  if (!asking) return;
  const Place place = asking->PlaceOf(root, shift);
  root.SettleLayout();
  asking->AskFor(root, place);
  for (Node* child : root._children)
    asking->Visit(*child, place);
}

void RastersAhead::AskAs(Image& image, const Sprite& sprite) {
  const std::optional<RastersAhead> asking = For(image);
  if (!asking) return;
  const Place place = asking->PlaceOf(image, {0, 0});
  if (!place.window.Overlaps(place.transform.Bounds(place.rect))) return;
  image.AskForRaster(place.rect, asking->PixelsPerUnit(place), sprite);
}

std::optional<RastersAhead> RastersAhead::For(Node& root) {
  // Without a window nothing is drawn, and what is made ahead would never show.
  if (!root.Parent() || !root._activeSelf || !root.Application().Drawing().IsAttached())
    return std::nullopt;
  const DisplayInfo& display = root.Display();
  return RastersAhead(display.CanvasRect().Grown(-1), display.PixelsPerUnit());
}

RastersAhead::Place RastersAhead::PlaceOf(Node& root, Vec2 shift) const {
  Node& parent = *root.Parent();
  Place place{.transform = parent.GlobalTransform() * root.TransformWithin(parent.LocalRect()),
              .rect = root.LocalRectWithin(parent.LocalRect()),
              .window = _canvas};
  place.transform.origin += shift;
  for (const Node* node = &root; node; node = node->Parent())
    place.restingScale *= node->_unitScale;
  return place;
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
  if (image) image->AskForRaster(place.rect, PixelsPerUnit(place));
  if (text) text->AskForGlyphs(PixelsPerUnit(place));
}

float RastersAhead::PixelsPerUnit(const Place& place) const {
  const Transform& transform = place.transform;
  const float drawn = std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
  return std::max(drawn, place.restingScale) * _pixelsPerCanvasUnit;
}

}  // namespace mm
