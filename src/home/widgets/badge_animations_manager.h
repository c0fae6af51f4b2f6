#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace mm {

class LevelUpBadge;

// Puts the level-up celebration on the home and takes it away: `Find<BadgeAnimationsManager>()`.
class BadgeAnimationsManager : public Object {
 public:
  void SelectAnimation(int badgeId);
  void CloseAnimation();
  void CloseBadgeAfterAnimation();

  Event<> ClosePopup;

 private:
  Ref<LevelUpBadge> _animationObject;
};

}  // namespace mm
