#pragma once

namespace mm {

class Object;

// Whether a screen may offer a rewarded ad now, and what the offer gives.
struct RewardedAdResponse {
  bool AvailablePerSegment = false;
  bool IsAdReady = false;
  int ConfigAmount = 0;

  bool IsAdReadyAndAvailablePerSegment(const Object& asker) const;
};

}  // namespace mm
