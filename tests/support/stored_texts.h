#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/preferences.h"

namespace mm {

// Stores each text under its key, as the game last wrote them: the start of a test of what is read
// from the preferences ahead of the frame that needs it.
inline void StoreTexts(Preferences& prefs,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> texts) {
  for (const auto& [key, text] : texts)
    prefs.SetString(key, std::string(text));
}

}  // namespace mm
