#pragma once

#include "core/settings/promotion.h"
#include "engine/scene/scene.h"
#include "shop/promotions/promotion_purchase.h"

namespace mm {

namespace kit {
class PushButton;
}  // namespace kit

class CountDownTimer;
class Image;
class LoaderObjectManager;
class PurchaseSuccess;
class Text;
class TimerRemainningTime;

namespace kit {
class ProgressBar;
}  // namespace kit

// "PiggyPromotionScene": the piggy bank, whose cash won levels fill up to its cap; buying it
// breaks it open for exactly the cash in it.
class PiggyPromotion : public Scene {
 public:
  void SetPiggyPromotionData(PromotionPtr promotion);
  void SetClosedCallback(Callback<> closed) { _closed = std::move(closed); }
  void OnClick();
  void OpenInfo();
  void CloseInfo();
  Task<> ClosePromotionPopup();

 private:
  void Build() override;
  void BuildBank(Node& panel);
  void BuildInfo();
  void OnCreate() override;
  void OnStart() override;
  void OnPurchaseComplete(bool success, const StoreItem* item);
  Task<> OnPurchaseSuccessClosed();

  PromotionPtr _promotion;
  Callback<> _closed;
  int _boughtCoins = 0;
  PromotionPurchase _purchase;
  bool _isClosing = false;
  Ref<CountDownTimer> _timer;
  Ref<TimerRemainningTime> _timerView;
  Ref<kit::ProgressBar> _slider;
  Ref<Node> _mainPanel, _fullImage, _infoScreen, _bubble;
  Ref<Text> _bubbleText, _maxText;
  Ref<kit::PushButton> _buyButton, closeButton;
  Ref<Image> _infoScreenImage;
  Ref<LoaderObjectManager> _loaderObject;
  Ref<PurchaseSuccess> _purchaseCompletePrefab;
};

}  // namespace mm
