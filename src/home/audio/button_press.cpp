/*
 * One subscription to pointer presses serves the kit buttons, by looking up the node under the
 * pointer.
 */
#include "home/audio/button_press.h"

#include "engine/input/input_router.h"
#include "home/audio/haptics_manager.h"
#include "home/audio/sfx_manager.h"
#include "kit/buttons.h"

namespace mm {

void ButtonPress::OnCreate() {
  Input().PointerPressed.Subscribe(*this, [this](const PointerEvent& press) {
    const auto* button = dynamic_cast<kit::Pressable*>(Input().NodeAt(press.position));
    // A press on anything but a kit button ends here.
    if (!button) return;
    if (!button->IsInteractable()) Get<SFXManager>().PlayGenericTap();
    Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  });
}

}  // namespace mm
