#pragma once

#include "engine/scene/node.h"

namespace mm {
class Animator;
class HUDGoalTile;
}  // namespace mm

namespace mm::connect_dots {

// The look of a pinata on the board.
class PinataView : public Node {
 public:
  // It has reached the bottom: it swells, and calls `OnFlyPinata` as it is about to burst.
  void Reach(Callback<> OnFlyPinata);

 private:
  void Build() override;

  Ref<Animator> PinataAnimator;
  Callback<> _onFlyPinata;
};

// A burst pinata on its way to its goal.
class DuvireDizoPinata : public Node {
 public:
  // It flies to `goal`, which swells as it lands, and removes itself.
  Tween AnimateFrameToGoal(Ref<HUDGoalTile> goal);

 private:
  void Build() override;
};

}  // namespace mm::connect_dots
