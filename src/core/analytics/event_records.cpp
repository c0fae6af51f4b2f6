/*
 * Stamps an event with the clock's present time, the stored user id and the running app's version.
 */
#include "core/analytics/event_records.h"

#include "engine/core/object.h"
#include "platform/platform.h"

namespace mm {

BasicInfo BasicInfo::Now(const Object& context) {
  return {.event_time = std::to_string(context.Clock().Now().UnixMilliseconds()),
          .user_id = context.Prefs().GetString("user_id"),
          .app_version = context.System().options.appVersion};
}

}  // namespace mm
