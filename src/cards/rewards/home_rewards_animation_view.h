/*
 * Declares a node that stands between those who give rewards and the views that animate them. It
 * keeps a reference to the deck and two child views, and its only other state is a flag for the
 * hit sound of booster clusters.
 */
#pragma once

#include <string>
#include <vector>

#include "cards/rewards/boosters_cluster_reward_config.h"
#include "engine/scene/node.h"

namespace mm {

class CardsRewardsAnimationView;
class HomePlayManager;
class MultipleRewardsAnimationView;

// The way in for everything that flies into the play deck. It stands on the deck's centre.
class HomeRewardsAnimationView : public Node {
 public:
  explicit HomeRewardsAnimationView(HomePlayManager& deck) : _homePlayManager(deck) {}

  void AnimateCardsRewardCollect(int amount, const std::string& icon, bool isRefill,
                                 bool updateData);
  void AnimateTournamentPackRewardCollect(int amount, const std::string& icon);
  void AnimateOnboardingPackRewardCollect(int amount, const std::string& icon);
  void AnimateBoosterRewardCollect(const std::string& boosterIcon);
  void AnimateMultiplierRewardCollect();
  void AnimateBoostersClusterRewardCollect(std::vector<BoostersClusterRewardConfig> configs);
  bool AreCardsFlying() const;

 protected:
  void Build() override;

 private:
  void OnSingleFastRewardHitsPanel();

  // Held by reference, so the deck must outlive this view.
  HomePlayManager& _homePlayManager;
  // Both children are unset until Build has run, and even AreCardsFlying goes through the first.
  Ref<CardsRewardsAnimationView> _cardsRewardAnimationView;
  Ref<MultipleRewardsAnimationView> _boostersClusterRewardsAnimationView;
  // True while the current cluster's hit sound is still to be played.
  bool _playMultipleHitSound = true;
};

}  // namespace mm
