#include "core/settings/shipped_settings.h"

#include <utility>

#include "platform/asset_store.h"
#include "platform/json.h"
#include "platform/preferences.h"

namespace mm {

ShippedSettings ReadShippedSettings(const AssetStore& assets, std::string_view path) {
  ShippedSettings read{.text = assets.Read(path)};
  if (!read.text) {
    read.error = "the file is missing";
    return read;
  }
  read.settings = FromJson<PlatformSettings>(*read.text, &read.error);
  return read;
}

bool HoldsSettingsCache(const Preferences& prefs) { return prefs.HasKey(kSettingsCacheComplete); }

std::optional<ShippedSettings> ShippedSettingsReadAhead::Take(const AssetStore& assets,
                                                              std::string_view path) {
  std::optional<ShippedSettings> read = std::exchange(_read, std::nullopt);
  const bool isHeld = read && path == _path && assets.Read(path) == read->text;
  return isHeld ? std::move(read) : std::nullopt;
}

}  // namespace mm
