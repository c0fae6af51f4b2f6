/*
 * Parses the shipped settings file and, when that succeeds, turns each section into the JSON text
 * that the cache stores under the section's key. A failed parse gives no value and leaves the
 * texts empty.
 */
#include "core/settings/shipped_settings.h"

#include "platform/json.h"
#include "platform/preferences.h"

namespace mm {

bool HoldsSettingsCache(const Preferences& prefs) { return prefs.HasKey(kSettingsCacheComplete); }

SectionTexts SectionTextsOf(const PlatformSettings& settings) {
  SectionTexts texts;
  settings.ForEachSection([&texts](const char*, const char* key, const auto& section) {
    texts.emplace_back(key, ToJson(section));
  });
  return texts;
}

ShippedSettings ReadShippedSettings(const AssetStore& assets) {
  ShippedSettings read{ReadShippedFile<PlatformSettings>(assets, kShippedSettingsFile)};
  if (read.value) read.sectionTexts = SectionTextsOf(*read.value);
  return read;
}

}  // namespace mm
