#pragma once

#include "core/settings/promotion.h"
#include "engine/core/ref.h"

namespace mm {

class DataManager;
class Node;
namespace kit {
class PushButton;
}

// The purchase that a promotion's popup starts. Every purchase result reaches every popup, so this
// picks out its own: a result for the popup's store key, or one without an item while a purchase is
// awaited. While it waits, the popup's loader shows and its close button does not answer.
class PromotionPurchase {
 public:
  void ShowWaitWith(Ref<kit::PushButton> closeButton, Ref<Node> loader);
  void Start(DataManager& hub, const PromotionPtr& promotion);
  // True, and the wait ends, when the result is this purchase's.
  bool TakeResult(const StoreItem* item);

 private:
  void ShowWaiting(bool waiting);

  PromotionPtr _promotion;
  bool _awaitingResult = false;
  Ref<kit::PushButton> _closeButton;
  Ref<Node> _loader;
};

}  // namespace mm
