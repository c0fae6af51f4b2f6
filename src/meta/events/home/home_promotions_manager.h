#pragma once

#include "home/interactors/home_interactor_component.h"

namespace mm {

// The home's column of promotions. It shows none yet, and so never has anything to do.
class HomePromotionsManager : public HomeInteractorComponent {
 public:
  void UnlockPromotionsManager();
  void UpdatePromotionsDataAfterLevelSuccess() {}
  void ShowPromotions() {}
  void ShowShopOnCashNotEnough();

 private:
  void OnCreate() override;
};

}  // namespace mm
