#pragma once

#include "engine/scene/node.h"

namespace mm {
class Animator;
}

namespace mm::connect_dots {

// The look of a multicolour dot.
class RainbowView : public Node {
 public:
  // Starts its turn again, in step with the others.
  void Resync();

 private:
  void Build() override;

  Ref<Animator> MulticolorAnimator;
};

}  // namespace mm::connect_dots
