#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mm {
class Animator;
class TutorialHand;
}  // namespace mm

namespace mm::pipe_connect {

// The shared tutorial hand, dragging along a route again and again, pressed down at the first cell
// and lifted as it sets off for the last. It starts hidden.
class PipeConnect_HandTutorial : public Node {
 public:
  // The middles of the route's cells, in the board's space, which is the hand's own.
  void setTileMatch(std::vector<Vec2> setMatch);
  void disableHand();
  bool IsShown() const;

 private:
  void Build() override;
  void PlayOnHand(const char* state);

  Ref<TutorialHand> tutorialHand;
  Ref<Animator> handAnimator;
  Ref<Node> _animatedHand;
  int _lastStep = 0;
};

}  // namespace mm::pipe_connect
