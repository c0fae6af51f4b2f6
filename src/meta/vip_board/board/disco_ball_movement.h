#pragma once

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace mm {

class BoardTileView;

// The player's token: a disco ball that hops from tile to tile, in world units.
class DiscoBallMovement : public Node {
 public:
  static constexpr int kChargeMs = 500;

  void SetPosition(Vec2 position);
  Task<> Move(Ref<BoardTileView> tile, bool playDashAnimation, bool playLandAnimation);
  Task<> PlayChargeAnimation();
  void PlayAppearDiscoball();
  // Called by the hop animation when it ends.
  void OnLand() { Landed.Raise(_landAnimation, _dashAnimation); }

  // Where the ball is seen, which the camera follows.
  Node& Body() const { return *_hopper; }
  Animator& BallAnimator() const { return *_animator; }

  Event<bool, bool> Landed;  // isLastStep, isDash

 private:
  void Build() override;
  void DefineClips();
  Clip HopClip(Vec2 step, bool isDash, bool isLanding);

  Ref<Animator> _animator;
  Ref<Node> _hopper, _ball;
  bool _landAnimation = false;
  bool _dashAnimation = false;
};

}  // namespace mm
