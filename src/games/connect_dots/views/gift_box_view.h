#pragma once

#include "engine/scene/node.h"

namespace mm {
class Animator;
class Clip;
class Image;
}  // namespace mm

namespace mm::connect_dots {

class DuvireDizo_SoundManager;
struct Dot;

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

  // `turn` makes the dot that the bottle reaches multicolour.
  ColorfulFlyingTileTween(DuvireDizo_SoundManager& soundManager, Callback<Dot&> turn)
      : soundManager(&soundManager), _turn(std::move(turn)) {}

  // Aims at the box that the bottle stands on, so that a bottle without a dot falls back into it.
  void SetPos();
  void SetGiftBoxTileTarget(Vec2 target, Dot* dot);
  void LaunchBottle();
  void PlayFlyingSound();
  // It removes itself on landing.
  void StartBottleFlight();

 private:
  void Build() override;

  Ease _tweenEase = Ease::InOutSine;
  float _tweenDuration = kFlightSeconds;
  Vec2 _tileTarget{};
  DuvireDizo_SoundManager* soundManager;
  Dot* _Dot = nullptr;
  Callback<Dot&> _turn;
};

}  // namespace mm::connect_dots
