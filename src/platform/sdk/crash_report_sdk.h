#pragma once

#include <functional>
#include <string>

#include "platform/sdk/sdk_event.h"

namespace mm {

struct DependencyStatus {
  bool available = false;
  std::string name;
};

// The crash-reporting service, with the analytics that come with it.
class CrashReportSdk {
 public:
  virtual ~CrashReportSdk() = default;

  virtual void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void ReportNonFatal(const std::string& text) = 0;
  virtual void LogEvent(SdkEvent event) = 0;
};

}  // namespace mm
