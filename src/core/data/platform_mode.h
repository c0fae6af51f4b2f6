#pragma once

namespace mm {

// What the home screen plays: parties, the VIP board, or stars once all content is done.
enum class PlatformMode { Parties = 0, VIP = 1, Stars = 2 };

}  // namespace mm
