/*
 * Moves this whole node, with its picture and particle trail, to a target; on arrival the picture
 * shrinks, OnRewardHit is raised and the node destroys itself after a short linger.
 */
#include "home/effects/flying_claimed_reward.h"

#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kFlightSeconds = 0.8f;
constexpr float kLingerSeconds = 0.25f;

}  // namespace

void FlyingClaimedReward::ClaimReward(const Sprite& icon, const Node& target) {
  SetSortOrder(kit::Order::Effects);
  Add<ParticleEmitter>(ParticleSettings{.sprites = {icon},
                                        .rate = 30,
                                        .duration = kFlightSeconds,
                                        .lifetime = {0.2f, 0.4f},
                                        .size = {40, 70},
                                        .speed = {40, 160},
                                        .leaveBehind = true});
  auto& reward = kit::Picture(*this, icon, {.width = 220, .height = 220});
  kit::PopIn(reward);
  // The target's position is read once, here, so a target that moves during the flight isn't
  // followed.
  kit::FlyTo(*this, target.GlobalPosition(), kFlightSeconds).OnComplete([this, &reward] {
    kit::ShrinkAway(reward);
    RewardHit();
  });
}

void FlyingClaimedReward::RewardHit() {
  OnRewardHit.Raise();
  DestroyAfter(kLingerSeconds);
}

}  // namespace mm
