#pragma once

#include "engine/scene/scene.h"

namespace mm {

// "RefillPopupScene": fills the play deck with regular cards for cash, or opens the shop when the
// cash is short.
class RefillPopupManager : public Scene {
 public:
  void OnClickRefill();
  Task<> ClosePopup();
  void OpenShop();

 private:
  void Build() override;
  void OnShopLoaded();

  bool _playCardsAnimation = false;
  int _cardsAmountToAnimate = 0;
  bool _isClosing = false;
};

}  // namespace mm
