/*
 * Decides from a drag's first travel whether the list keeps it, and raises OnTap before the base
 * class handles a press.
 */
#include "social/screen/nested_scroll_view.h"

#include <cmath>

namespace mm {

bool NestedScrollView::RoutesToParent(Vec2 travel, bool scrollsHorizontally,
                                      bool scrollsVertically) {
  if (scrollsHorizontally && scrollsVertically) return false;
  const float dx = std::abs(travel.x);
  const float dy = std::abs(travel.y);
  // For a vertical list, travel (8, 3) goes to the parent and (3, 8) stays. Both comparisons are
  // strict, so a tie such as (5, 5) stays too.
  return (!scrollsHorizontally && dx > dy) || (!scrollsVertically && dx < dy);
}

void NestedScrollView::OnPointerDown(const PointerEvent& event) {
  OnTap.Raise();
  ScrollView::OnPointerDown(event);
}

// The input router offers a refused drag to the ancestors in turn.
bool NestedScrollView::AcceptsDrag(Vec2 travel) const {
  const bool vertical = Axis() == ScrollAxis::Vertical;
  return IsScrollable() && !RoutesToParent(travel, !vertical, vertical);
}

}  // namespace mm
