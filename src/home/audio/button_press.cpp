#include "home/audio/button_press.h"

#include "engine/input/input_router.h"
#include "home/audio/haptics_manager.h"
#include "kit/buttons.h"

namespace mm {

void ButtonPress::OnCreate() {
  Input().PointerPressed.Subscribe(*this, [this](const PointerEvent& press) {
    if (dynamic_cast<kit::Pressable*>(Input().NodeAt(press.position))) {
      Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
    }
  });
}

}  // namespace mm
