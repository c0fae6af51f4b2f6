/*
 * Subscribes to the button on creation and decides anew at each click, by whether HTTP is
 * reachable at that moment, between raising ItemClicked and showing the offline popup.
 */
#include "shop/ads/ad_button_press.h"

#include "engine/ui/button.h"
#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/popups_manager.h"
#include "platform/http.h"

namespace mm {

AdButtonPress::AdButtonPress(Button& button) : _button(button) {}

void AdButtonPress::OnCreate() { _button->Clicked.Subscribe(*this, &AdButtonPress::OnClicked); }

void AdButtonPress::OnClicked() {
  if (Http().IsReachable()) return ItemClicked.Raise();
  Find<MainSceneManager>()->popupsManager->ShowInnerPopup("GenericOfflinePopupScene");
}

}  // namespace mm
