/*
 * Declares a haptic pulse in one of three strengths.
 */
#pragma once

namespace mm {

// StandInHaptics uses these values as array indices, so they have to start at 0 and stay
// consecutive.
enum class HapticStrength { Light, Medium, Heavy };

class HapticsSdk {
 public:
  virtual ~HapticsSdk() = default;

  virtual void Pulse(HapticStrength strength) = 0;
};

}  // namespace mm
