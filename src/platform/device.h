#pragma once

#include <string>

#include "platform/json.h"

namespace mm {

// What the app knows of the machine. As a JSON record it leaves the identifier out.
struct DeviceInfo {
  std::string platform;
  std::string os_version;
  std::string model;
  // Random, made once for each data folder, and kept when the preferences are cleared.
  std::string uniqueId;

  static DeviceInfo Detect(std::string uniqueId);

  void Fields(JsonFields& f) {
    f("platform", platform);
    f("os_version", os_version);
    f("model", model);
  }
};

}  // namespace mm
