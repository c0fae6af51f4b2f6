#pragma once

#include "engine/core/object.h"
#include "platform/sdk/ad_info.h"

namespace mm {

struct StoreItem;

// What the hub tells the attribution service: the account, the player's progress, purchases and
// ads seen. The app makes the wrapper of the service during start-up.
class IAttribution : public Object {
 public:
  // The server has given the device its user id.
  virtual void SetAppsflyerOnServerUpdate() = 0;
  virtual void AchievedLevel() = 0;
  virtual void SendPurchaseEvent(const StoreItem& item) = 0;
  virtual void SendAdImpression(const AdInfo& impression, AdType adType) = 0;
};

}  // namespace mm
