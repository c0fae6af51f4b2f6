#pragma once

#include "engine/scene/node.h"

namespace mm::tile_match {

// Makes a node breathe (swell and settle) or shake. The slot bar breathes when it is full.
class ZedorOraru_Animations : public Object {
 public:
  explicit ZedorOraru_Animations(Node& target) : _target(target) {}

  void breathAnimation(int breathAmount) { StartRoutine(breathAnim(breathAmount)); }
  void shakeTile(float customShake, float timeDivider) {
    StartRoutine(shakeTween(customShake, timeDivider));
  }
  // Scales the node from `start` to `end`, straight, over `duration` seconds.
  Task<> changeScale(Vec2 start, Vec2 end, float duration);

  Event<Node&> shakeComplete;

 private:
  Task<> breathAnim(int breathAmount);
  Task<> shakeTween(float intensity, float timeDivider);

  Node& _target;
};

}  // namespace mm::tile_match
