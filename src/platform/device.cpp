/*
 * Fills the device record from what `uname` reports of the running kernel, and takes the
 * identifier over from the caller.
 */
#include "platform/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

namespace mm {

DeviceInfo DeviceInfo::Detect(std::string uniqueId) {
  utsname system{};
  uname(&system);
  return {.platform = system.sysname,
          .os_version = fmt::format("{} {}", system.sysname, system.release),
          .model = fmt::format("PC ({})", system.machine),
          .uniqueId = std::move(uniqueId)};
}

}  // namespace mm
