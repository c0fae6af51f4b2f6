#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mm {
class Animator;
}

namespace mm::pipe_connect {

// The hand that drags along a route, again and again. It starts hidden.
class PipeConnect_HandTutorial : public Node {
 public:
  // The middles of the route's cells, in the parent's space.
  void setTileMatch(std::vector<Vec2> setMatch);
  void disableHand();
  bool IsShown() const { return IsActiveSelf(); }

 private:
  void Build() override;
  Task<> startCor(std::vector<Vec2> tileMatch);

  Ref<Animator> handAnimator;
};

}  // namespace mm::pipe_connect
