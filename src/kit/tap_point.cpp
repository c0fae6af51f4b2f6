/*
 * Finds the button a node belongs to and the canvas point where a press would reach the node,
 * asking the input router what lies there.
 */
#include "kit/tap_point.h"

#include "engine/input/input_router.h"
#include "engine/scene/display.h"
#include "engine/ui/button.h"
#include "kit/widgets.h"

namespace mm::kit {

mm::Button* ButtonOf(Node& node) {
  auto* button = dynamic_cast<Button*>(&node);
  return button ? button : node.FindAncestor<Button>();
}

std::optional<Vec2> TapPointOf(Node& node) {
  const Vec2 point = node.GlobalBounds().Center();
  if (!node.Display().CanvasRect().Contains(point)) return std::nullopt;
  const Button* button = ButtonOf(node);
  if (!button || !button->IsTouchable() || node.IsNamed(PointingHand::kName)) return point;
  // The hit may be any part of the button; a node from outside it counts as a cover.
  const Node* hit = node.Input().NodeAt(point);
  if (!button->IsInteractable() || !hit || !hit->IsInside(*button)) return std::nullopt;
  return point;
}

}  // namespace mm::kit
