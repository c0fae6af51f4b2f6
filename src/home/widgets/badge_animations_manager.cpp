/*
 * Runs the level-up badge in three steps: `SelectAnimation` adds it to the home and starts it,
 * `CloseAnimation` starts its closing, and `CloseBadgeAfterAnimation` removes it. The badge lives
 * on through the closing animation, so the last step must follow.
 */
#include "home/widgets/badge_animations_manager.h"

#include "cards/level_badge/level_up_badge.h"
#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/screen/home_manager.h"

namespace mm {

void BadgeAnimationsManager::SelectAnimation(int badgeId) {
  const auto completed = Get<DataManager>().progressionManager->GetCompletedLevel();
  // With no completed level this is false, and the unlock sound and look are used.
  const bool isCashReward = completed && completed->IsCashReward();
  isCashReward ? Get<SFXManager>().PlayLevelUpReward() : Get<SFXManager>().PlayLevelUpUnlock();
  _animationObject = Find<HomeManager>()->Add<LevelUpBadge>(isCashReward);
  _animationObject->SetBadgeData(badgeId);
  _animationObject->PrepareBadgeForAnimation();
  _animationObject->SetTrigger("start");
}

void BadgeAnimationsManager::CloseAnimation() {
  Get<SFXManager>().PlayCloseLevelUpPopup();
  if (_animationObject) _animationObject->SetTrigger("close");
}

void BadgeAnimationsManager::CloseBadgeAfterAnimation() {
  // Empties the field before the event goes out, so a second call does nothing and a handler may
  // already select a new badge without losing it.
  const Ref<LevelUpBadge> shown = std::exchange(_animationObject, {});
  if (!shown) return;
  ClosePopup.Raise();
  shown->Destroy();
}

}  // namespace mm
