#pragma once

#include "engine/ui/touch_area.h"

namespace mm {

// Reports the pointer to the board, in global points, except where a button or a popup covers it.
class SwipeHandler : public TouchArea {
 public:
  bool CanSwipe = true;
  Event<Vec2> OnSwipeStarted;
  // Every frame while the pointer is down, and for the points that a fast stroke passes.
  Event<Vec2> OnSwipe;
  Event<> OnSwipeEnded;

 private:
  void OnCreate() override;
  void Update() override;
  void StrokeTo(Vec2 position);

  Vec2 _position{0};
  bool isTouch = false;
};

}  // namespace mm
