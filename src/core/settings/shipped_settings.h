#pragma once

#include <string>
#include <utility>
#include <vector>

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

// Each section's preference key with the text that the cache stores it as, in the sections' order.
using SectionTexts = std::vector<std::pair<std::string, std::string>>;

SectionTexts SectionTextsOf(const PlatformSettings& settings);

// The shipped settings file as read and parsed, with the texts that its sections are cached as.
struct ShippedSettings : ShippedFile<PlatformSettings> {
  // Empty when the file does not parse.
  SectionTexts sectionTexts;
};

// Reads the shipped settings file and makes its sections' texts. Touches nothing but what it
// reads.
ShippedSettings ReadShippedSettings(const AssetStore& assets);

// The shipped settings read ahead for a player with no cache, whose splash's first frame parsed
// them (2 ms) and made the texts of their sections to cache them (half a millisecond).
using ShippedSettingsReadAhead = ShippedFileReadAhead<ShippedSettings>;

}  // namespace mm
