/*
 * Declares the popup that sells the VIP Pass, from offer through purchase to thanks.
 */
#pragma once

#include "meta/vip_board/popups/popups_service.h"

namespace mm {

struct StoreItem;
namespace kit {
class PushButton;
}

// The board's dice offer, which also doubles the week's rewards.
class VipMonetization : public VipPopup {
 public:
  // The callback runs when the player continues from the thank-you screen; closing the offer does
  // not run it.
  void SetCallback(Callback<> callback) override {
    _startX2AnimationCallback = std::move(callback);
  }
  void Buy();
  void OnFailClick();
  void ClosePopup() override;

 private:
  void Build() override;
  void BuildSuccess();
  void OnPurchaseResult(bool isSuccess, const StoreItem* item);
  void StartX2();

  Ref<Node> _window, _offer, _purchaseSuccess, _loader, _purchaseFailed, _buttonImageObject;
  Ref<kit::PushButton> _buyButton;
  Callback<> _startX2AnimationCallback;
};

}  // namespace mm
