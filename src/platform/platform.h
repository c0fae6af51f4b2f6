#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/asset_store.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/version.h"

namespace mm {

struct PlatformOptions {
  // The writable folder and the shipped one; empty means DefaultDataDir and FindAssetsDir.
  std::filesystem::path dataDir{};
  std::filesystem::path assetsDir{};
  // When not empty, takes the place of the shipped "data" folder.
  std::filesystem::path shippedDir{};
  std::string apiUrl{};
  std::string contentUrl{};
  bool offline = false;
  bool debug = false;
  std::optional<uint64_t> seed{};
  // Starts a stepped clock at this time, in place of the system's.
  std::optional<DateTime> now{};
  std::string appVersion = kAppVersion;
};

// Everything that one run of the app needs from the machine.
class Platform {
 public:
  // Throws std::runtime_error, with one line for the player, when a folder is unusable.
  explicit Platform(PlatformOptions requested);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  ~Platform();

  // With the folders filled in and absolute.
  PlatformOptions options;
  Logger log;
  Preferences prefs;
  WallClock clock;
  Random random;
  AssetStore assets;
  DeviceInfo device;
  // Offline until the app sets another.
  std::unique_ptr<Transport> transport;
};

// "merrymaze" under $XDG_DATA_HOME or ~/.local/share.
std::filesystem::path DefaultDataDir();
// "assets" beside the executable, else "../share/merrymaze" from it.
std::filesystem::path FindAssetsDir();

}  // namespace mm
