#pragma once

#include "engine/core/event.h"
#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

// A claimed booster that flies from where this view stands to a target, shedding small copies.
class FlyingClaimedReward : public Node {
 public:
  void ClaimReward(const Sprite& icon, const Node& target);

  Event<> OnRewardHit;

 private:
  void RewardHit();
};

}  // namespace mm
