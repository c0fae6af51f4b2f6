#pragma once

#include "core/analytics/attribution.h"

namespace mm {

class IWexaAnalytics;

// The wrapper of the attribution service. It sends nothing until the device has its user id.
class Appsflyer : public IAttribution {
 public:
  explicit Appsflyer(IWexaAnalytics& wexaAnalytics) : _wexaAnalytics(wexaAnalytics) {}

  void SetAppsflyerOnServerUpdate() override;
  void AchievedLevel() override;
  void SendPurchaseEvent(const StoreItem& item) override;
  void SendAdImpression(const AdInfo& impression, AdType adType) override;

 private:
  void OnCreate() override { Initialize(); }
  void Initialize();
  void sendAppsFlyerId();
  void AchievementUnlocked();

  IWexaAnalytics& _wexaAnalytics;
  bool _isInitialized = false;
};

}  // namespace mm
