/*
 * Answers the dependency check, the push token and the permission request on a later frame, as a
 * service would, but delivers push messages at once.
 */
#include "platform/sdk/stand_ins/stand_in_recorders.h"

namespace mm {

void StandInCrashReports::CheckAndFixDependencies(
    std::function<void(const DependencyStatus&)> done) {
  _host.Defer([done] { done({.available = true, .name = "Available"}); });
}

void StandInPush::SetListener(PushListener listener) {
  _listener = std::move(listener);
  if (!_listener.onToken) return;
  _host.Defer([this] {
    // Checked again because the listener can be replaced or emptied before this runs. The token
    // goes to whichever listener is set at that moment.
    if (_listener.onToken) _listener.onToken("test-push-token");
  });
}

void StandInPush::RequestPermission(const std::string& permission,
                                    std::function<void(PermissionAnswer)> done) {
  requestedPermissions.push_back(permission);
  // A desktop shows no notifications, so there is nothing to grant.
  _host.Defer([done] { done(PermissionAnswer::Denied); });
}

void StandInPush::Deliver(const PushMessage& message) {
  if (_listener.onMessage) _listener.onMessage(message);
}

}  // namespace mm
