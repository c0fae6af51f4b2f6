/*
 * Requests Android's notification permission, at most once in 72 hours, and logs the answer. A
 * granted permission ends the call before the preferences are read. Otherwise the time of the last
 * request decides whether to ask again.
 */
#include "account/partners/android_notification.h"

#include <fmt/format.h>

#include "core/logging/wexa_logger.h"
#include "engine/core/object.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/sdk/push_sdk.h"

namespace mm {
namespace {

constexpr char kPermission[] = "android.permission.POST_NOTIFICATIONS";
constexpr char kLastRequestKey[] = "notification_permission_date";
constexpr int kHoursBetweenRequests = 72;

const char* NameOf(PermissionAnswer answer) {
  if (answer == PermissionAnswer::Granted) return "PermissionCallbacks_PermissionGranted";
  return answer == PermissionAnswer::Denied ? "PermissionCallbacks_PermissionDenied"
                                            : "PermissionDeniedAndDontAskAgain";
}

}  // namespace

void AndroidNotification::RequestPermission(const Object& context) {
  PushSdk& push = context.Get<PushSdk>();
  if (push.HasPermission(kPermission)) {
    WexaLogger::Log(context, "Permission already granted for notification");
    return;
  }
  const DateTime now = context.Clock().Now();
  const auto lastRequest = DateTime::Parse(context.Prefs().GetString(kLastRequestKey));
  // A missing or unreadable date leaves lastRequest empty, and the request goes ahead. After a
  // request on Monday at 10:00, one on Thursday at exactly 10:00 is still held back; a moment
  // later it is made.
  if (lastRequest && now <= lastRequest->AddHours(kHoursBetweenRequests)) {
    WexaLogger::Log(context,
                    fmt::format("Less than {} hours since last notification permission request",
                                kHoursBetweenRequests));
    return;
  }
  // Stored before the request, so the wait counts from the asking, even if no answer ever comes.
  context.Prefs().SetString(kLastRequestKey, now.ToIso());
  const Callback<PermissionAnswer> logAnswer(&context, [&context](PermissionAnswer answer) {
    WexaLogger::Log(context, fmt::format("{} {}", kPermission, NameOf(answer)));
  });
  push.RequestPermission(kPermission, logAnswer);
}

}  // namespace mm
