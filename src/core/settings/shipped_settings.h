#pragma once

#include "core/content/shipped_file_read_ahead.h"
#include "core/settings/platform_settings.h"

namespace mm {

class Preferences;

// The settings file that ships with the game, which a player whose preferences hold no complete
// cache of the downloaded settings starts from.
inline constexpr char kShippedSettingsFile[] = "data/settings.json";

// Written after the last section of the cache.
inline constexpr char kSettingsCacheComplete[] = "initSettings";

// Whether the preferences hold a complete cache of the downloaded settings, so that a start reads
// those rather than the shipped file, unless the app has been updated since.
bool HoldsSettingsCache(const Preferences& prefs);

// The shipped settings read ahead for a player with no cache: parsing them took 2 ms of the
// splash's first frame of a first launch.
using ShippedSettingsReadAhead = ShippedFileReadAhead<PlatformSettings>;

}  // namespace mm
