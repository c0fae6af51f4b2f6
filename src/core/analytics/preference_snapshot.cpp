#include "core/analytics/preference_snapshot.h"

#include <utility>

#include "platform/preferences.h"

namespace mm {
namespace {

constexpr const char* kSnapshotKeys[] = {
    "available_games", "downloaded_parties", "game_boosters", "user_games", "user_scenes",
    "vip_tournament",  "progression_level",  "fan_parties",   "fan_timers"};

// Room left after the stored members for the party data and the end, so that they copy nothing.
constexpr size_t kRoomForParty = 256;

// A key that holds no text, or another kind of value, is carried as an empty string.
std::string_view StoredText(const Preferences& prefs, std::string_view key) {
  const std::string* text = prefs.FindString(key);
  return text ? std::string_view(*text) : std::string_view();
}

// Appends a member to an object that is open, after a comma unless it is the first.
void AppendMember(std::string_view name, std::string_view value, NestedJsonText& object) {
  if (object.Text().size() > 1) object.Append(",");
  object.Append(NestedJsonText::StringOf(name));
  object.Append(":");
  object.Append(NestedJsonText::StringOf(value));
}

// The object's opening and its stored members.
NestedJsonText StoredMembers(const Preferences& prefs) {
  NestedJsonText members;
  members.Append("{");
  for (const char* key : kSnapshotKeys) {
    AppendMember(key, StoredText(prefs, key), members);
  }
  return members;
}

}  // namespace

PreferenceSnapshotReadAhead::Made PreferenceSnapshotReadAhead::Read(const Preferences& prefs) {
  Made made{.members = StoredMembers(prefs)};
  for (const char* key : kSnapshotKeys) {
    made.texts.emplace_back(StoredText(prefs, key));
  }
  made.members.Reserve(kRoomForParty);
  return made;
}

std::optional<NestedJsonText> PreferenceSnapshotReadAhead::Take(const Preferences& prefs) {
  if (!_made) return std::nullopt;
  Made made = *std::exchange(_made, std::nullopt);
  for (size_t i = 0; i < made.texts.size(); ++i) {
    if (StoredText(prefs, kSnapshotKeys[i]) != made.texts[i]) return std::nullopt;
  }
  return std::move(made.members);
}

NestedJsonText PreferenceSnapshot(const Preferences& prefs, const PartyPrefabData& party,
                                  PreferenceSnapshotReadAhead* ahead) {
  std::optional<NestedJsonText> taken = ahead ? ahead->Take(prefs) : std::nullopt;
  NestedJsonText snapshot = taken ? std::move(*taken) : StoredMembers(prefs);
  for (const auto& [name, value] : party) {
    AppendMember(name, value, snapshot);
  }
  snapshot.Append("}");
  return snapshot;
}

}  // namespace mm
