#pragma once

namespace mm {

// What the home shows. The numbers are those of the stored PLATFORM_MODE.
enum class PlatformMode { Parties = 0, VIP = 1, Stars = 2 };

}  // namespace mm
