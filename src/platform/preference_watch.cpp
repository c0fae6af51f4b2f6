/*
 * Enters itself in the preferences' list for as long as it lives, and counts the changes they
 * report for its keys.
 */
#include "platform/preference_watch.h"

#include <algorithm>
#include <utility>

#include "platform/preferences.h"

namespace mm {

PreferenceWatch::PreferenceWatch(Preferences& prefs, std::vector<std::string_view> keys)
    : _prefs(prefs), _keys(std::move(keys)) {
  // The binary search in NoteChange needs this order.
  std::ranges::sort(_keys);
  _prefs._watches.push_back(this);
}

PreferenceWatch::~PreferenceWatch() { std::erase(_prefs._watches, this); }

void PreferenceWatch::NoteChange(std::string_view key) {
  if (std::ranges::binary_search(_keys, key)) ++_changes;
}

}  // namespace mm
