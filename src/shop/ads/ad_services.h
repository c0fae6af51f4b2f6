#pragma once

#include <optional>

#include "core/settings/consts.h"
#include "shop/ads/ads_segment.h"

namespace mm {

class IAdService {
 public:
  virtual ~IAdService() = default;

  virtual bool IsReadyForAd(DateTime now) const = 0;
  virtual void CompletedLevel() = 0;
  virtual void ResetAdCooldown(DateTime now) = 0;
};

// An interstitial is due after a number of won levels, and no sooner than its cooldown allows.
class InterstitialAdService : public IAdService {
 public:
  explicit InterstitialAdService(const Segment& segment)
      : _levelsAmountNeeded(segment.LevelsAmount), _adCooldown(segment.CoolDown) {}

  bool IsReadyForAd(DateTime now) const override;
  void CompletedLevel() override { ++_currentLevelsAmount; }
  void ResetAdCooldown(DateTime now) override;

 private:
  int _levelsAmountNeeded;
  int _adCooldown;
  int _currentLevelsAmount = 0;
  std::optional<DateTime> _lastAdTime;
};

// One offer that pays for watching a video.
class RewardedAdService : public IAdService {
 public:
  RewardedAdService() = default;
  explicit RewardedAdService(const Segment& segment);

  // False when the segment is of an unknown subtype, which gives nothing.
  bool UpdateData(const Segment& segment);
  bool IsReadyForAd(DateTime now) const override;
  void CompletedLevel() override {}
  void ResetAdCooldown(DateTime now) override;
  float GetSecondsUntilNextAd(DateTime now) const;

  int Id = 0;
  // In minutes.
  int AdCooldown = 0;
  REWARDED_AD_SUBTYPE SubType = REWARDED_AD_SUBTYPE::REVIVE;
  std::optional<DateTime> LastAdTime;
  int ConfigAmount = 0;
  // The REWARD_TYPE of a shop offer; 0 for the others.
  int ConfigType = 0;

  void Fields(JsonFields& f) {
    f("Id", Id);
    f("AdCooldown", AdCooldown);
    f("SubType", SubType);
    f("LastAdTime", LastAdTime);
    f("ConfigAmount", ConfigAmount);
    f("ConfigType", ConfigType);
  }

 private:
  bool SetConfigAmount(const Segment& segment);
};

}  // namespace mm
