#include "meta/events/home/home_promotions_manager.h"

#include "core/data/data_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/popups_manager.h"

namespace mm {

void HomePromotionsManager::OnCreate() {
  _priority = PROMOTIONS_PRIORITY;
  if (Get<DataManager>().IsPromotionsUnlocked()) AddToHomesInteractorsList();
}

void HomePromotionsManager::UnlockPromotionsManager() {
  AddToHomesInteractorsList();
  InitComponent();
}

void HomePromotionsManager::ShowShopOnCashNotEnough() {
  Find<MainSceneManager>()->popupsManager->ShowInnerPopup("ShopPopupScene");
}

}  // namespace mm
