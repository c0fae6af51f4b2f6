#pragma once

#include <functional>

#include "games/matching/common/board_space.h"

namespace mm::matching {

// A flight between two points along a curve read over 0..1; read backwards it travels from `end`
// back to `start`. The curve is the scene's, so it may overshoot or ease as the art asks.
struct CurveFlight {
  Vec3 start{0}, end{0};
  float duration = 0;
  bool backwards = false;

  // Where the flight is after `elapsed` seconds; from `duration` on it rests at its goal.
  Vec3 At(float elapsed, const std::function<float(float)>& curve) const;
  bool Done(float elapsed) const { return elapsed >= duration; }
};

}  // namespace mm::matching
