#pragma once

#include <string>

#include "core/settings/promotion.h"
#include "engine/core/event.h"
#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class AppearingIcon;
class Image;
class Text;
class TimerRemainningTime;
namespace kit {
class Pressable;
}

// One promotion's icon in the home's column, with its countdown. A piggy bank's icon takes a
// coin after every won level and shows its full art at the cap.
class PromotionContainerManager : public Node {
 public:
  static constexpr int COLLECT_ANIMATION_DURATION = 500;
  static constexpr float SHOW_BUBBLE_TIME = 86400;

  int PromotionId() const { return _promotionId; }
  const PromotionPtr& PromotionData() const { return _promotionData; }

  void SetPromotionData(const PromotionPtr& promotion);
  Task<> ShowIconWithAnimation();
  void OnPromotionReward(float delaySeconds);
  void OpenPopup();
  // `closed` runs once the popup has gone; false when no popup opens.
  bool ShowInnerPopup(Callback<> closed = {});

 protected:
  void Build() override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void HandleIconAppearance();
  void SetIcon();
  Task<> ShowMessageBubble();
  Task<> OnPromotionRewardTask(int delayMs);
  Task<> AnimateContainerScale();
  void OnPromotionEnded() { Destroy(); }

  PromotionPtr _promotionData;
  int _promotionId = 0;
  Sprite _promotionsFlyingReward;
  Ref<AppearingIcon> _appearingIcon;
  Ref<kit::Pressable> promBtn;
  Ref<Image> iconImage;
  Ref<Node> _rewardOriginPosition, _bubblePositionTransform;
  Ref<TimerRemainningTime> promotionTimer;
  Ref<Animator> _containerAnimation;
};

// A row of a gift box's contents: an amount, with a booster's picture or the template's.
class PopupRewardPrefab : public Node {
 public:
  void SetData(int val, int boosterId);

 protected:
  void Build() override;

 private:
  Ref<Text> amount;
  Ref<Image> rewardImage;
};

}  // namespace mm
