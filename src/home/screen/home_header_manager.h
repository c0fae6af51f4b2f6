#pragma once

#include "engine/scene/node.h"

namespace mm {

// Where the rewards that fly into the home's header land: `Find<HomeHeaderManager>()`. The disco
// balls' spot is chosen when the home is made, by whether a daily challenge runs.
class HomeHeaderManager : public Node {
 public:
  Node& CashAnimationTarget() const { return *_cashAnimationTarget; }
  Node& StarAnimationTarget() const { return *_starAnimationTarget; }
  Node& DiamondAnimationTarget() const { return *_diamondAnimationTarget; }
  Node& SelectedDiscoballAnim() const { return *_selectedDiscoballAnim; }

 private:
  void Build() override;
  void OnCreate() override;
  bool IsDailyChallengeOngoing() const;

  Ref<Node> _cashAnimationTarget, _starAnimationTarget, _diamondAnimationTarget;
  Ref<Node> _discoballAnimTargetNoDc, _discoballAnimTargetWithDc, _selectedDiscoballAnim;
};

}  // namespace mm
