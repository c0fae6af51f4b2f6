#pragma once

#include "engine/core/event.h"
#include "engine/ui/scroll_view.h"

namespace mm {

// A list inside another scrolling control: a drag across its own direction goes to the
// ancestors (the screen pager), and every press on it is reported as a tap.
class NestedScrollView : public ScrollView {
 public:
  explicit NestedScrollView(ScrollAxis axis = ScrollAxis::Vertical) : ScrollView(axis) {}

  // Whether a drag that begins with this travel belongs to the ancestors.
  static bool RoutesToParent(Vec2 travel, bool scrollsHorizontally, bool scrollsVertically);

  Event<> OnTap;

 protected:
  void OnPointerDown(const PointerEvent& event) override;
  bool AcceptsDrag(Vec2 travel) const override;
};

}  // namespace mm
