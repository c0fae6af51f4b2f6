#pragma once

#include <string>

#include "core/settings/progression_level.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class Image;
class UIBadgeWithProgress;

// The level-up celebration, over the whole screen: the badge turns to the new level and shows what
// the completed one gave. BadgeAnimationsManager makes, opens and closes it.
class LevelUpBadge : public Node {
 public:
  // `isCashReward` picks the look for a cash prize over that for an unlock.
  explicit LevelUpBadge(bool isCashReward) : _isCashReward(isCashReward) {}

  void SetBadgeData(int badgeId);
  // Also pays a cash reward, so it is called once.
  void PrepareBadgeForAnimation();
  // "start" or "close".
  void SetTrigger(const std::string& trigger);
  void ClickOnLevelUpAnimation();

 protected:
  void Build() override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void BuildReward();
  void DefineClips();
  void SetCurrentSprites();
  void FlyRewardHome();
  void RevealNewLevel();
  Task<> ClaimReward();

  bool _isCashReward;
  ProgressionLevel _progressionLevel;
  Ref<UIBadgeWithProgress> _badge;
  Ref<Node> _backdrop, _title, _badgeHolder, _reward, _claimButton;
  Ref<Image> _glow, _rewardImage, _rewardMask, _rewardName;
  Ref<Animator> _animator;
  bool _isClaimed = false;
};

}  // namespace mm
