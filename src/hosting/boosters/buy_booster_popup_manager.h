#pragma once

#include "hosting/boosters/booster_popup.h"

namespace mm {

// Sells one of the booster of which the player has none left.
class BuyBoosterPopupManager : public BoosterPopup {
 public:
  // Closes the popup once the player holds the booster, bought here or in the shop.
  void UpdateOnPurchase(int newNumOfBoosterUses);

 private:
  void Build() override;
  void OnPurchaseBoosterClicked();
  void OpenShop();
  Task<> CloseBuyBoosterPopup();

  int boosterPrice = 0;
};

}  // namespace mm
