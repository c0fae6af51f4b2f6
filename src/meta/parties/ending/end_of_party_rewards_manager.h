#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/scene.h"

namespace mm {

// "EndOfPartyScene": the party-complete celebration, once any new deck has been collected.
class EndOfPartyRewardsManager : public Scene {
 public:
  void StartRewardsAnimation();

 private:
  void Build() override;
  Task<> PlayEndOfPartyAnimation();

  Ref<Node> _celebration;
  Ref<Animator> _animator;
};

}  // namespace mm
