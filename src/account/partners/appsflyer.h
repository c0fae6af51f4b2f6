#pragma once

#include "engine/core/object.h"
#include "platform/sdk/ad_info.h"

namespace mm {

class IWexaAnalytics;
struct StoreItem;

// The wrapper of the attribution service. It sends nothing until the device has its user id.
class Appsflyer : public Object {
 public:
  explicit Appsflyer(IWexaAnalytics& wexaAnalytics) : _wexaAnalytics(wexaAnalytics) {}

  void SetAppsflyerOnServerUpdate();
  void AchievedLevel();
  void SendPurchaseEvent(const StoreItem& item);
  void SendAdImpression(const AdInfo& impression, AdType adType);

 private:
  void OnCreate() override { Initialize(); }
  void Initialize();
  void sendAppsFlyerId();
  void AchievementUnlocked();

  IWexaAnalytics& _wexaAnalytics;
  bool _isInitialized = false;
};

}  // namespace mm
