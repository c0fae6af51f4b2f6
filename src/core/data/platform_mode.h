#pragma once

namespace mm {

// What the home shows. The numbers are those of the stored PLATFORM_MODE.
enum class PlatformMode { Parties = 0, VIP = 1, Stars = 2 };

// The preference that is 1 from the welcome to the VIP league until VIP mode is left.
inline constexpr const char* kVipOnboardingKey = "onboarding_vip";

}  // namespace mm
