#include "core/settings/shipped_settings.h"

#include "platform/preferences.h"

namespace mm {

bool HoldsSettingsCache(const Preferences& prefs) { return prefs.HasKey(kSettingsCacheComplete); }

}  // namespace mm
