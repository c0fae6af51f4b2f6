#pragma once

#include <functional>
#include <vector>

#include "core/settings/promotion.h"
#include "engine/scene/scene.h"
#include "shop/promotions/promotion_purchase.h"

namespace mm {

namespace kit {
class PushButton;
}  // namespace kit

class Gift;
class Image;
class LoaderObjectManager;
class PurchaseSuccess;
class Text;
class TimerRemainningTime;

// "PromotionScene": a regular promotion's poster with its countdown, price and purchases left.
// After a purchase the contents fly home and its gift boxes open one by one.
class PromotionScenePopup : public Scene {
 public:
  // An id that no live promotion has closes the popup.
  void SetPromotionPopupData(int promotionId, std::function<void()> closeBoard);
  // Runs once the popup has gone.
  void SetClosedCallback(Callback<> closed) { _closed = std::move(closed); }
  void BuyPromotion();
  Task<> ClosePromotionPopup();
  void HidePopup();

  // "Only N Left!", or nothing for a promotion without a limit.
  static std::string AmountLeftText(int purchaseAmount);

 private:
  void Build() override;
  void BuildPoster(Node& panel);
  void OnCreate() override;
  void OnStart() override;
  void OnPurchaseComplete(bool success, const StoreItem* item);
  void OnPurchaseSuccessClosed();
  Task<> ShowContents(StoreItem item);
  Task<> OpenGifts();
  void ReleaseHome();

  PromotionPtr _promotion;
  std::function<void()> _closeBoard;
  Callback<> _closed;
  bool _purchaseSuccess = false;
  PromotionPurchase _purchase;
  bool _isClosing = false;
  std::vector<int> giftsIdsList;
  size_t _giftIndex = 0;
  Ref<Node> _mainPanel;
  Ref<TimerRemainningTime> timer;
  Ref<Text> amountLeft, _title;
  Ref<Image> promotionImage;
  Ref<kit::PushButton> closeButton, _buyButton;
  Ref<LoaderObjectManager> loaderObject;
  Ref<PurchaseSuccess> _purchaseCompletePrefab;
  Ref<Gift> _giftInstance;
};

}  // namespace mm
