#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace mm {

// A small clock whose hands step round beside a countdown; 56 across unless placed otherwise.
class ClockAnimationController : public Node {
 public:
  // With `isAutoMovement` it runs by itself whenever it is active.
  explicit ClockAnimationController(bool isAutoMovement = false, bool enableShortMovement = true)
      : _isAutoMovement(isAutoMovement), _enableShortMovement(enableShortMovement) {}

  // Sets the hands going the first time; after that it is `ToggleTick`.
  void StartTick();
  void ToggleTick();
  bool IsTicking() const { return _isTicking; }

 private:
  void Build() override;
  void OnEnable() override;
  void OnDisable() override;
  Tween StepForever(Node& hand, float turnSeconds, float restSeconds);

  bool _isAutoMovement, _enableShortMovement;
  bool _isTicking = false;
  Ref<Node> _longHandClock, _shortHandClock;
  Tween _longSequence, _shortSequence;
};

}  // namespace mm
