#pragma once

#include <string>
#include <vector>

#include "cards/rewards/boosters_cluster_reward_config.h"
#include "engine/scene/node.h"

namespace mm {

// Flies a handful of icons from a ring above the deck to where this view stands. The completion
// runs once for each icon that lands.
class MultipleRewardsAnimationView : public Node {
 public:
  struct Sounds {
    std::string appear, fly;
  };

  Task<> PlayClusterRewardsAnimation(std::string icon, int amount, Callback<> onAnimationComplete,
                                     Sounds sounds);
  Task<> PlayBoostersClusterRewardsAnimation(std::vector<BoostersClusterRewardConfig> configs,
                                             Callback<> onAnimationComplete, Sounds sounds);
  // Where rewards appear before they fly.
  Node& StartPoint() const { return *_target; }

 protected:
  static constexpr float kRadius = 6;

  void Build() override;

 private:
  void PlaySounds(const Sounds& sounds);
  void Launch(Vec2 from, const std::string& icon, Callback<> landed, bool playSounds);

  Ref<Node> _target, _floatingTextOrigin;
};

}  // namespace mm
