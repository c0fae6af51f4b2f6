#pragma once

#include <optional>
#include <string>

#include "core/data/userdata.h"
#include "platform/device.h"
#include "platform/json.h"

namespace mm {

class Object;

struct BasicInfo {
  std::string event_time;  // Unix milliseconds, in decimal.
  std::string user_id;
  std::string app_version;
  bool is_offline = false;

  // Of something that this device's player does now.
  static BasicInfo Now(const Object& context);

  void Fields(JsonFields& f) {
    f("event_time", event_time);
    f("user_id", user_id);
    f("app_version", app_version);
    f("is_offline", is_offline);
  }
};

struct BodyValues {
  BasicInfo basic_info;
  Userdata user;
  std::string device_id;
  DeviceInfo device_info;
  std::optional<std::string> session_id;
  // Text of JSON: the first event of a session carries the stored records whole, escaped ahead.
  std::optional<NestedJsonText> event_info;

  void Fields(JsonFields& f) {
    f("basic_info", basic_info);
    f("user", user);
    f("device_id", device_id);
    f("device_info", device_info);
    f("session_id", session_id);
    f("event_info", event_info);
  }
};

// One entry of the analytics queue.
struct Events {
  int key = 0;  // An EVENT_TYPE.
  BodyValues value;
  std::string event_id;

  void Fields(JsonFields& f) {
    f("key", key);
    f("value", value);
    f("event_id", event_id);
  }
};

// The request body: the events travel as JSON text inside it.
struct EventsBody {
  NestedJsonText events;

  void Fields(JsonFields& f) { f("events", events); }
};

struct EventResponse {
  int event_type = 0;
  std::optional<Userdata> user;

  void Fields(JsonFields& f) {
    f("event_type", event_type);
    f("user", user);
  }
};

}  // namespace mm
