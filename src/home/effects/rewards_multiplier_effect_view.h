#pragma once

#include <vector>

#include "home/effects/flying_effect_view.h"

namespace mm {

struct MultiplierRewardSounds {
  Sound appearSound = "rewards/burst_appear";
  Sound popSound = "rewards/burst_pop";
  Sound flySound = "rewards/burst_flying";
  // Each landing plays one of these.
  std::vector<Sound> hitSounds{"rewards/hit_c", "rewards/hit_e", "rewards/hit_g"};
};

struct SingleRewardsGroupConfig {
  // The longest wait between two copies, in seconds.
  float DelayInterval = 0;
  int AmountOfSingleRewards = 0;
};

struct BurstStyle {
  FlightStyle copies = SmallFlight();
  MultiplierRewardSounds sounds;
  // By rising amount. A burst of more copies than the first group holds is rounded up to a group.
  std::vector<SingleRewardsGroupConfig> groups{{0.1f, 7}, {0.07f, 15}, {0.05f, 25}};
};

// A big picture pops where this view stands, and copies of it fly one by one to a target. Add it
// to the node that the reward comes from and call `ShowEffect` once; it removes itself.
class RewardsMultiplierEffectView : public Node {
 public:
  static constexpr float DEFAULT_SINGLE_REWARDS_SPAWNING_DEALY = 0.1f;

  // `radius` is in world units. `onAnimationComplete` runs for every copy that lands.
  Task<> ShowEffect(float radius, Ref<Node> target, int rewardsAmountValue,
                    int singleRewardsInstancesAmount, std::vector<Sprite> singleRewards,
                    Callback<> onAnimationComplete, bool randomizeSprites);

 protected:
  explicit RewardsMultiplierEffectView(BurstStyle style) : _style(std::move(style)) {}

  void Build() override;
  virtual Task<> PlayAnimation() = 0;
  Task<> SpawnSingleRewards();

  BurstStyle _style;
  Ref<Image> _multiplierIcon;

 private:
  // -1 when there are no groups.
  int GetGroupFactorByAmount() const;
  int GetSingleRewardAmountToSpawn(int group) const;
  void AnimateFloatingText();
  void LaunchCopy(Vec2 startPoint);
  void OnSingleRewardHitsTarget();

  std::vector<Sprite> _singleRewards;
  Ref<Node> _singleRewardTarget;
  Callback<> _onFullAnimationDone;
  float _radius = 0;
  int _rewardsAmountValue = 0;
  int _singleRewardInstancesAmount = 0;
  int _singleRewardInstancesAmountToSpawn = 0;
  bool _randomizeSprites = false;
};

class AnimationRewardsMultiplierEffectView : public RewardsMultiplierEffectView {
 public:
  static constexpr int MAIN_ANIMATION_INTERVAL = 400;

  explicit AnimationRewardsMultiplierEffectView(BurstStyle style = {})
      : RewardsMultiplierEffectView(std::move(style)) {}

 private:
  Task<> PlayAnimation() override;
};

}  // namespace mm
