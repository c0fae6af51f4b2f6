/*
 * Declares what the app asks of an attribution service. Events and ad revenue are passed by value,
 * so an implementation can move them into its own storage.
 */
#pragma once

#include <string>

#include "platform/sdk/sdk_event.h"

namespace mm {

struct AdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  double revenue = 0;
  std::string currency;
  SdkValues extraValues;
};

// The install-attribution service.
class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void SetCustomerUserId(const std::string& userId) = 0;
  virtual void StartAdRevenue() = 0;
  virtual std::string DeviceId() const = 0;
  virtual void SendEvent(SdkEvent event) = 0;
  virtual void LogAdRevenue(AdRevenue revenue) = 0;
};

}  // namespace mm
