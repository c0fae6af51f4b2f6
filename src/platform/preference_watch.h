#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace mm {

class Preferences;

// Counts the changes of value under some keys of the preferences, a deletion among them, from its
// making on: a reader of those keys may keep what it made of them while the count stays the same,
// whatever else is written. It must not outlive the preferences, nor the characters of its keys,
// which are a reader's table of them.
class PreferenceWatch {
 public:
  PreferenceWatch(Preferences& prefs, std::vector<std::string_view> keys);
  ~PreferenceWatch();
  PreferenceWatch(const PreferenceWatch&) = delete;
  PreferenceWatch& operator=(const PreferenceWatch&) = delete;

  std::uint64_t Changes() const { return _changes; }

 private:
  friend class Preferences;

  void NoteChange(std::string_view key);

  Preferences& _prefs;
  // Sorted.
  std::vector<std::string_view> _keys;
  std::uint64_t _changes = 0;
};

}  // namespace mm
