#pragma once

#include "core/settings/promotion.h"
#include "engine/scene/node.h"

namespace mm {

class Image;
class Text;
class TimerRemainningTime;

// A promotion in the shop's list: its banner, what it holds and its countdown. A tap opens the
// promotion's popup.
class PromotionShopBanner : public Node {
 public:
  static constexpr Vec2 kSize{1000, 640};

  void SetBannerData(PromotionPtr promotion);
  void OnClick();

 private:
  void Build() override;
  void OnTimerEnded();

  PromotionPtr _promotion;
  Ref<TimerRemainningTime> _timer;
  Ref<Image> promotionBanner;
  Ref<Node> _contents;
  Ref<Text> _name;
};

}  // namespace mm
