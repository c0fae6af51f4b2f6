#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace mm {

// The art that a game's controller drives: a node whose looks may follow one animator. A view
// starts hidden, and its controller shows it once the level is ready.
class View : public Node {
 public:
  // The integer parameter of the view's animator that picks its state.
  static constexpr const char* kAnimatorState = "State";

  Event<> ViewWillAppear;
  Event<> ViewDidAppear;
  Event<> ViewWillDisappear;
  Event<> ViewDidDisappear;

  Animator* GetAnimator() const { return _animator.Get(); }
  void SetAnimator(Animator* animator) { _animator = animator; }

  void Show() { SetAnimatorState(1); }
  void Hide() { SetAnimatorState(0); }
  // Nothing without an animator.
  void SetAnimatorState(int state);

 private:
  Ref<Animator> _animator;
};

// The number of ancestors of a node, 0 for a root; -1 for none.
int GetDepth(const Node* node);

}  // namespace mm
