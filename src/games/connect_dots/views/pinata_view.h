#pragma once

#include "engine/scene/node.h"

namespace mm {
class Animator;
}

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
  // It removes itself on arrival.
  Task<> FlyTo(Vec2 globalGoal);

 private:
  void Build() override;
};

}  // namespace mm::connect_dots
