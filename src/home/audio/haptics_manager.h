#pragma once

#include "core/settings/consts.h"
#include "engine/core/object.h"

namespace mm {

// Haptic feedback that obeys the player's setting: `Get<HapticsManager>()`.
class HapticsManager : public Object {
 public:
  void TriggerHapticFeedback(HAPTIC_TYPE hapticType);
  // A medium pulse on every frame for that many seconds.
  void TriggerLongHapticFeedback(float duration) { longHapticDuaration = duration; }
  void StopLongHapticFeedback() { longHapticDuaration = 0; }

 private:
  void Update() override;
  void TriggerLightHapticFeedback();
  void TriggerMediumHapticFeedback();
  void TriggerHeavyHapticFeedback();

  float longHapticDuaration = 0;
};

}  // namespace mm
