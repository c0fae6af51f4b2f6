#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/platform_settings.h"
#include "engine/core/made_ahead.h"
#include "engine/core/object.h"

namespace mm {

// The settings that the last download left in the preferences, each section parsed from its key.
struct CachedSettings {
  PlatformSettings settings;
  // The keys of the sections whose text does not parse, in the sections' order.
  std::vector<std::string> unreadableKeys;
  // Each section's key, with the text that it was parsed from.
  std::vector<std::pair<std::string, std::string>> texts;
};

// Reads and parses every cached section. Touches nothing but what it reads.
CachedSettings ReadCachedSettings(const Preferences& prefs);

// The cached settings read on the thread that makes the app while the window opens: parsing them
// took 2 ms of the splash's first frame. The splash's start takes them only if the preferences
// still hold what was read, so what it finds is what it would have read itself.
class CachedSettingsReadAhead : public Object {
 public:
  explicit CachedSettingsReadAhead(CachedSettings read) : _read(std::move(read)) {}

  // What was read, once; null after that, or when a section has changed since.
  std::optional<CachedSettings> Take(const Preferences& prefs);

 private:
  MadeAhead<CachedSettings> _read;
};

}  // namespace mm
