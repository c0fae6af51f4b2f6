/*
 * Connects the app to Firebase's crash reports, analytics and push messages. OnStart asks for a
 * dependency check, and its callback sets the user id, opens the gate for events, installs the
 * push listener and sends due retention events, in that order. Push tokens and messages go on to
 * the data hub. If the check fails, the gate stays closed and no listener is installed.
 */
#include "account/partners/firebase_module.h"

#include <fmt/format.h>

#include "account/partners/android_notification.h"
#include "account/partners/partner_events.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "platform/preferences.h"
#include "platform/sdk/ad_info.h"
#include "platform/sdk/crash_report_sdk.h"
#include "platform/sdk/push_sdk.h"

namespace mm {
namespace {

constexpr char kPartner[] = "firebase";

}  // namespace

// The permission request does not wait for the dependency check and is made even if that check
// fails later.
void FirebaseModule::OnCreate() { AndroidNotification::RequestPermission(*this); }

void FirebaseModule::OnStart() {
  Get<CrashReportSdk>().CheckAndFixDependencies(
      [this](const DependencyStatus& status) { OnDependenciesChecked(status); });
}

// The listener's callbacks capture this object, so they must be replaced before it is gone; a
// later message would otherwise reach a destroyed module.
void FirebaseModule::OnDestroy() { Get<PushSdk>().SetListener({}); }

void FirebaseModule::OnDependenciesChecked(const DependencyStatus& status) {
  if (!status.available) {
    WexaLogger::Log(*this, "Firebase Dependency Status: Unavailable");
    WexaLogger::LogError(*this, "Could not resolve all Firebase dependencies: " + status.name);
    return;
  }
  // The user id is set before the first events are logged.
  Get<CrashReportSdk>().SetUserId(Prefs().GetString("user_id"));
  WexaLogger::Log(*this, "Firebase Dependency Status: Available");
  _isInitialized = true;
  ListenToPushMessages();
  CheckRetentionEvents();
}

void FirebaseModule::ListenToPushMessages() {
  auto onToken = [this](const std::string& token) {
    WexaLogger::Log(*this, "Received Registration Token: ");
    Get<DataManager>().setPushToken(token);
  };
  auto onMessage = [this](const PushMessage& message) {
    WexaLogger::Log(*this, "Received a new message from: " + message.from);
    Get<DataManager>().sendNotificationReceived(message.json);
  };
  Get<PushSdk>().SetListener({onToken, onMessage});
}

void FirebaseModule::CheckRetentionEvents() {
  // The event is marked as sent by the test itself, so this runs only once the dependencies are
  // known to be available.
  if (TakeRetentionEvent(Prefs(), kPartner, RetentionDay::Second)) LogFlagEvent(DAY2_LOGIN);
  if (TakeRetentionEvent(Prefs(), kPartner, RetentionDay::Seventh)) LogFlagEvent(DAY7_LOGIN);
}

void FirebaseModule::AchievedLevel() {
  if (_isInitialized) LogFlagEvent(LEVEL_ACHIEVED);
}

// The name serves as both the event and its parameter: "level_achieved" carries level_achieved =
// 1. It does not check _isInitialized, so callers must. An exception becomes a crash report and
// does not reach the game code.
void FirebaseModule::LogFlagEvent(const char* name) {
  try {
    Get<CrashReportSdk>().LogEvent({name, {{name, ANALYTIC_EVENT_VALUE}}});
  } catch (const std::exception& error) {
    LogException(error);
  }
}

void FirebaseModule::ImpressionSuccessEvent(const AdInfo& impression) {
  if (!_isInitialized) return;
  Get<CrashReportSdk>().LogEvent({"ad_impression",
                                  {{"ad_platform", "ironSource"},
                                   {"ad_source", impression.adNetwork},
                                   {"ad_unit_name", impression.instanceName},
                                   {"ad_format", impression.adUnit},
                                   {"currency", "USD"},
                                   {"value", impression.revenue.value_or(0)}}});
}

// The other two overloads end here. The text is copied into a string, so the view has to stay
// valid only during the call.
void FirebaseModule::LogException(std::string_view text) {
  Get<CrashReportSdk>().ReportNonFatal(std::string(text));
}

void FirebaseModule::LogException(const std::exception& error) { LogException(error.what()); }

void FirebaseModule::LogException(std::string_view text, const std::exception& error) {
  LogException(fmt::format("${} - {}", text, error.what()));
}

}  // namespace mm
