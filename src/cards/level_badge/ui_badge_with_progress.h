#pragma once

#include "home/widgets/ui_badge.h"

namespace mm {

class Animator;
class Image;
class Text;

// The player's badge with their level, in a ring that fills toward the next one.
class UIBadgeWithProgress : public UIBadge {
 public:
  // The home's badge fills up and steps aside when the player levels up.
  explicit UIBadgeWithProgress(bool isHomeBadge = true) : _isHomeBadge(isHomeBadge) {}

  UIBadge& SetBadgeData(int badgeId) override;
  // One disco ball lands. The ring goes to full, or for 0 to the stored progress.
  void UpdateProgressWithAnimation(int progression);
  void PlayMultipleHitAnimation();
  // For the level-up animation, which shows the level left before the level reached.
  void ShowLevel(int level, int percent);

 protected:
  void Build() override;
  void OnCreate() override;

 private:
  void SetProgressBar(float fraction);
  Task<> PlayLevelUp();

  bool _isHomeBadge;
  bool _levelUp = false;
  Ref<Image> _progressBar, _circle, _ribbon;
  Ref<Node> _ringTip;
  Ref<Text> _id;
  Ref<Animator> _animator;
  Tween _filling;
};

}  // namespace mm
