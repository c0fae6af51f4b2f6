#pragma once

#include "engine/scene/node.h"

namespace mm {

// The curtains that close over the screen for the welcome to the VIP league.
class VipWelcomeFirstTransition : public Node {
 public:
  void OpenCurtain() { SlideCurtains(1); }

 private:
  void Build() override;
  void SlideCurtains(float openness);

  Ref<Node> _left, _right;
};

}  // namespace mm
