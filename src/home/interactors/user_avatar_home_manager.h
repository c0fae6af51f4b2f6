#pragma once

#include "home/interactors/home_interactor_component.h"

namespace mm {

class BadgeAnimationsManager;
class Button;
class UIBadgeWithProgress;

// The player's avatar: after a level it flies the disco balls into the badge, then plays the
// level-up and the unlock of a new game that they brought. A tap opens the road to fame.
class UserAvatarHomeManager : public HomeInteractorComponent {
 public:
  static constexpr int NEXT_GAME_PROGRESSION_DURATION = 1500;
  static constexpr int NEXT_GAME_UNLOCK_ANIMATION_DURATION = 8400;

  void InitComponent() override;
  void UpdateByPartiesMode() override;
  void ExecuteHomeAction() override;
  void HomeActionResolved() override;
  void OnGameQuit() { DoneProccessingWithNoAction(); }
  void OpenRoadToFamePopup();

  UIBadgeWithProgress& BadgeView() const { return *_badgeManager; }
  Button& RoadToFameButton() const { return *_roadToFameButton; }

 private:
  void Build() override;
  void OnCreate() override;
  void OnLevelUp(int /*newLevel*/, int /*progress*/) { _isLevelUpTriggered = true; }
  int CurrentDiscoBallsBalance() const;
  Task<> AnimateLevelUp();
  void AnimateProgressFill(bool isLevelUp);
  Node& DiscoballLanding();
  void PlaySingleRewardAnimation();
  void PlayMultipleRewardsAnimation(int amount);
  void OnMultipleRewardHits();
  Task<> OnSingleRewardHitsTask();
  Task<> CloseLevelUpPopup();
  Task<> UnlockNewGame();

  Ref<Button> _roadToFameButton;
  Ref<UIBadgeWithProgress> _badgeManager;
  Ref<BadgeAnimationsManager> _badgeAnimationsManager;
  bool _isAnimating = false;
  bool _isLevelUpAction = false;
  bool _isLevelUpTriggered = false;
  bool _isNewGameUnlockPending = false;
  bool _isLevelAnimationPending = false;
  bool _isProgressionAddAnimationPending = false;
  int _numOfMultipleHitRewards = 0;
  // The balance that the badge shows.
  int _totalLocalDiscoballAmount = 0;
};

}  // namespace mm
