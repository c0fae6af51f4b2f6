#pragma once

#include <exception>
#include <string_view>

#include "engine/core/object.h"

namespace mm {

struct AdInfo;
struct DependencyStatus;

// The wrapper of crash reporting, its analytics and push messaging. Error reports always go
// through; the events wait for the service to be ready.
class FirebaseModule : public Object {
 public:
  static constexpr const char* LEVEL_ACHIEVED = "level_achieved";
  static constexpr const char* DAY2_LOGIN = "d2_session";
  static constexpr const char* DAY7_LOGIN = "d7_session";
  static constexpr int ANALYTIC_EVENT_VALUE = 1;

  void AchievedLevel();
  void ImpressionSuccessEvent(const AdInfo& impression);
  void LogException(std::string_view text);
  void LogException(const std::exception& error);
  void LogException(std::string_view text, const std::exception& error);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnDependenciesChecked(const DependencyStatus& status);
  void ListenToPushMessages();
  void CheckRetentionEvents();
  void LogFlagEvent(const char* name);

  bool _isInitialized = false;
};

}  // namespace mm
