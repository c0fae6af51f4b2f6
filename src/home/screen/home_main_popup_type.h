#pragma once

namespace mm {

// The home control that an onboarding hand leaves usable while the rest is locked.
enum class HomeMainPopupType {
  Fans = 0,
  Tasks = 1,
  VIP = 2,
  Tournaments = 3,
  Home = 4,
  DailyChallenge = 5,
};

}  // namespace mm
