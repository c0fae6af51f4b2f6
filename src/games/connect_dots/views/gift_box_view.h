#pragma once

#include "engine/scene/node.h"

namespace mm {
class Animator;
class Clip;
class Image;
}  // namespace mm

namespace mm::connect_dots {

// The look of a gift box: its wrapping comes off step by step, and at last its bottles leave.
class GiftBoxView : public Node {
 public:
  static constexpr int kBottles = 3;

  // Shows a step below the open one.
  void PlayAmount(int step);
  // Opens over `seconds`, and calls `launchBottle` with 0, 1 and 2 early enough for each to land.
  void Open(float seconds, Callback<int> launchBottle);
  // Starts its idling again, in step with the others.
  void Resync();

 private:
  void Build() override;
  Clip Unwrapping(float seconds);
  void ThrowWrapping();

  Ref<Image> _box, _lid, _light;
  Ref<Animator> GiftBoxAnimator;
  Callback<int> _launchBottle;
};

// A bottle on its way from an opened box to the dot that it turns multicolour.
class ColorfulFlyingTileTween : public Node {
 public:
  static constexpr float kFlightSeconds = 0.6f;

  // It removes itself on landing.
  void StartBottleFlight(Vec2 globalTarget, Callback<> landed);

 private:
  void Build() override;
};

}  // namespace mm::connect_dots
