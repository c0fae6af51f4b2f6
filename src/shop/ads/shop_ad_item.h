#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

namespace kit {
class PushButton;
}  // namespace kit

class AdButtonPress;
class Image;
class RewardedAdService;
class Text;
class TimerRemainningTime;

// Free cash or a free gift box for watching a rewarded ad; while the offer cools down it shows
// its countdown instead of its button.
class ShopAdItem : public Node {
 public:
  static constexpr Vec2 kSize{480, 460};
  static constexpr int kGiftImages = 7;

  // False when the offer is a gift box without a picture.
  bool SetData(std::shared_ptr<RewardedAdService> adService, std::function<void()> bottomBarCheck);
  void CheckAvailability();
  void OnClick();
  void AdCompleted();
  void InvokeAdDone();
  void ClaimCash();
  void ClaimGift();
  AdButtonPress& GetAdButtonPress() const { return *_adButtonPress; }

  Event<> AdDone;

 private:
  void Build() override;
  void OnCreate() override;
  void OnStart() override;
  void OnTimerEnded();

  std::shared_ptr<RewardedAdService> _adService;
  std::function<void()> _checkForBottomBarAnimation;
  bool _isCash = true;
  bool _completedAd = false;
  Ref<Text> _value, _title;
  Ref<Image> cashImage, giftImage;
  Ref<kit::PushButton> _button;
  Ref<Node> _timerObject;
  Ref<TimerRemainningTime> _timer;
  Ref<AdButtonPress> _adButtonPress;
};

}  // namespace mm
