/*
 * Parses each settings section from its preferences key, and hands out an earlier read only while
 * every text still matches.
 */
#include "core/settings/cached_settings.h"

#include <algorithm>

#include "platform/json.h"
#include "platform/preferences.h"

namespace mm {

CachedSettings ReadCachedSettings(const Preferences& prefs) {
  CachedSettings cached;
  cached.settings.ForEachSection([&](const char*, const char* key, auto& section) {
    std::string text = prefs.GetString(key);
    if (!ReadJsonInto(text, section)) cached.unreadableKeys.emplace_back(key);
    // Moved only after parsing, which needs it. Unreadable texts are kept too, so a change to one
    // also rejects the read.
    cached.texts.emplace_back(key, std::move(text));
  });
  return cached;
}

std::optional<CachedSettings> CachedSettingsReadAhead::Take(const Preferences& prefs) {
  return _read.Take([&](const CachedSettings& read) {
    return std::ranges::all_of(read.texts, [&](const auto& keyAndText) {
      return prefs.GetString(keyAndText.first) == keyAndText.second;
    });
  });
}

}  // namespace mm
