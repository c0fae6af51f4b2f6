#pragma once

#include <string>

#include "core/analytics/event_records.h"
#include "core/settings/consts.h"

namespace mm {

// One social action that waits to be delivered.
struct ActionQueue {
  SOCIAL_ACTION_TYPE actionType = SOCIAL_ACTION_TYPE::FRIEND_REQUEST;
  BasicInfo basicInfo;
  // The payload's own JSON text.
  std::string data;
  // Lets the server recognise an action that is sent again.
  std::string eventId;

  void SetOffline() { basicInfo.is_offline = true; }

  void Fields(JsonFields& f) {
    f("action_type", actionType);
    f("basic_info", basicInfo);
    f("data", data);
    f("event_id", eventId);
  }
};

}  // namespace mm
