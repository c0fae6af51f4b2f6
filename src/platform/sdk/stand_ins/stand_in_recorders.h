/*
 * Implements attribution, crash reporting, push and haptics by recording calls in memory, where
 * they can be read back through public members or a getter. The classes that answer through
 * callbacks defer them through a host, which must outlive them; the other two need no host.
 * Recorded lists only grow here, so a reader that wants a fresh start has to clear them.
 */
#pragma once

#include <array>
#include <vector>

#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/crash_report_sdk.h"
#include "platform/sdk/haptics_sdk.h"
#include "platform/sdk/push_sdk.h"
#include "platform/sdk/stand_ins/stand_in_host.h"

namespace mm {

// The stand-ins with nothing to show: they keep what they were given and send it nowhere.

class StandInAttribution : public AttributionSdk {
 public:
  void SetCustomerUserId(const std::string& userId) override { customerUserId = userId; }
  void StartAdRevenue() override {}
  // A fixed value, the same for every instance and every run.
  std::string DeviceId() const override { return "test-attribution-device"; }
  void SendEvent(SdkEvent event) override { events.push_back(std::move(event)); }
  void LogAdRevenue(AdRevenue revenue) override { adRevenue.push_back(std::move(revenue)); }

  std::string customerUserId;
  // In call order; equal events are kept as separate entries.
  std::vector<SdkEvent> events;
  std::vector<AdRevenue> adRevenue;
};

class StandInCrashReports : public CrashReportSdk {
 public:
  explicit StandInCrashReports(StandInHost& host) : _host(host) {}

  void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override;
  void SetUserId(const std::string& id) override { userId = id; }
  void ReportNonFatal(const std::string& text) override { reports.push_back(text); }
  void LogEvent(SdkEvent event) override { events.push_back(std::move(event)); }

  std::string userId;
  std::vector<std::string> reports;
  std::vector<SdkEvent> events;

 private:
  StandInHost& _host;
};

class StandInPush : public PushSdk {
 public:
  explicit StandInPush(StandInHost& host) : _host(host) {}

  void SetListener(PushListener listener) override;
  // Stays false even after a request, in line with RequestPermission, which answers Denied.
  bool HasPermission(const std::string&) const override { return false; }
  void RequestPermission(const std::string& permission,
                         std::function<void(PermissionAnswer)> done) override;

  // Hands the app a message as if the push service had sent it.
  void Deliver(const PushMessage& message);

  // Filled when the request is made, before its deferred answer arrives.
  std::vector<std::string> requestedPermissions;

 private:
  StandInHost& _host;
  // Shared by the deferred token action and Deliver, so replacing it redirects both.
  PushListener _listener;
};

class StandInHaptics : public HapticsSdk {
 public:
  // The enum value is the index: Medium is 1, so a medium pulse raises the second counter.
  void Pulse(HapticStrength strength) override { ++_pulses[static_cast<size_t>(strength)]; }
  int Pulses(HapticStrength strength) const { return _pulses[static_cast<size_t>(strength)]; }

 private:
  // One counter for each strength, starting at zero. Another strength needs a larger size here, as
  // operator[] does not check its index.
  std::array<int, 3> _pulses{};
};

}  // namespace mm
