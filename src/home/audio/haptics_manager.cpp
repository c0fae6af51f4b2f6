/*
 * Short and long feedback both pass through `TriggerHapticFeedback`, which reads the player's
 * setting before each pulse.
 */
#include "home/audio/haptics_manager.h"

#include <stdexcept>

#include "core/data/data_manager.h"
#include "platform/log.h"
#include "platform/sdk/haptics_sdk.h"

namespace mm {

void HapticsManager::TriggerHapticFeedback(HAPTIC_TYPE hapticType) {
  if (!Get<DataManager>().UserData().IsSettingOn(USER_SETTINGS::HAPTIC)) return;
  switch (hapticType) {
    case HAPTIC_TYPE::LIGHT:
      return TriggerLightHapticFeedback();
    case HAPTIC_TYPE::MEDIUM:
      return TriggerMediumHapticFeedback();
    case HAPTIC_TYPE::HEAVY:
      return TriggerHeavyHapticFeedback();
  }
  // Reached by a value that no case handles, and only while haptics are switched on.
  throw std::out_of_range("hapticType");
}

void HapticsManager::Update() {
  if (longHapticDuaration <= 0) return;
  TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  // Counted down after the pulse, and also while the setting is off. With frames of 0.02 s, a
  // duration of 0.05 s asks for three pulses, at 0.05, 0.03 and 0.01 s left.
  longHapticDuaration -= Time().delta;
}

void HapticsManager::TriggerLightHapticFeedback() {
  Get<HapticsSdk>().Pulse(HapticStrength::Light);
  Console().Info("Light Haptic Feedback Triggered");
}

void HapticsManager::TriggerMediumHapticFeedback() {
  Get<HapticsSdk>().Pulse(HapticStrength::Medium);
  Console().Info("Medium Haptic Feedback Triggered");
}

void HapticsManager::TriggerHeavyHapticFeedback() {
  Get<HapticsSdk>().Pulse(HapticStrength::Heavy);
  Console().Info("Heavy Haptic Feedback Triggered");
}

}  // namespace mm
