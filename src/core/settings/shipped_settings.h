#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/settings/platform_settings.h"
#include "engine/core/object.h"

namespace mm {

class AssetStore;
class Preferences;

// The settings file that ships with the game, which a player whose preferences hold no complete
// cache of the downloaded settings starts from.
inline constexpr char kShippedSettingsFile[] = "data/settings.json";

// The file as read and parsed.
struct ShippedSettings {
  // Empty when the file is missing.
  std::optional<std::string> text;
  // Empty when the file is missing or does not parse, as `error` says.
  std::optional<PlatformSettings> settings;
  std::string error;
};

// Reads and parses the file at `path`. Touches nothing but what it reads.
ShippedSettings ReadShippedSettings(const AssetStore& assets, std::string_view path);

// Whether the preferences hold a complete cache of the downloaded settings, so that a start reads
// those rather than the shipped file, unless the app has been updated since.
bool HoldsSettingsCache(const Preferences& prefs);
// Written after the last section of the cache.
inline constexpr char kSettingsCacheComplete[] = "initSettings";

// The shipped settings read on the thread that makes the app while the window opens, for a player
// with no cache: parsing them took 2 ms of the splash's first frame of a first launch. The splash's
// start takes them only if the file still reads as it did, so what it finds is what it would have
// read itself.
class ShippedSettingsReadAhead : public Object {
 public:
  ShippedSettingsReadAhead(std::string path, ShippedSettings read)
      : _path(std::move(path)), _read(std::move(read)) {}

  // What was read from `path`, once; null after that, for another path, or when the file has
  // changed since.
  std::optional<ShippedSettings> Take(const AssetStore& assets, std::string_view path);

 private:
  std::string _path;
  std::optional<ShippedSettings> _read;
};

}  // namespace mm
