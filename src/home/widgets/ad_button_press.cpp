/*
 * Turns a press into `ItemClicked`, then keeps the button shrunk and disabled until `Release`
 * restores it. Offline, the press ends in a popup, and neither the event nor the rest follows.
 */
#include "home/widgets/ad_button_press.h"

#include "engine/core/waits.h"
#include "engine/ui/button.h"
#include "home/audio/haptics_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/popups_manager.h"
#include "platform/http.h"

namespace mm {
namespace {

constexpr int kReleaseMs = 2000;

}  // namespace

AdButtonPress::AdButtonPress(Button& button, bool playSoundOnPress)
    : _button(button), _playSoundOnPress(playSoundOnPress) {}

void AdButtonPress::OnCreate() { _button->Pressed.Subscribe(*this, &AdButtonPress::OnPointerDown); }

void AdButtonPress::OnPointerDown() {
  // Comes first, so that no second press gets in while this one is handled; each path below
  // enables the button again.
  _button->SetInteractable(false);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  if (!Http().IsReachable()) {
    _button->SetScale(1);
    Find<MainSceneManager>()->popupsManager->ShowInnerPopup("GenericOfflinePopupScene");
    _button->SetInteractable(true);
    return;
  }
  _button->SetScale(kInstantValue);
  // Not awaited: the rest runs on its own while the click is reported at once.
  Release();
  ItemClicked.Raise();
  if (_playSoundOnPress) Get<SFXManager>().PlayGenericTap();
}

Task<> AdButtonPress::Release() {
  co_await WaitMs(kReleaseMs);
  // The button may have been destroyed during the wait.
  if (!_button) co_return;
  _button->SetScale(1);
  _button->SetInteractable(true);
}

void AdButtonPress::LockItem() {
  if (_button) _button->SetInteractable(false);
}

void AdButtonPress::UnlockItem() {
  if (_button) _button->SetInteractable(true);
}

}  // namespace mm
