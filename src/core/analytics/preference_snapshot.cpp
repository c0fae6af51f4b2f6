#include "core/analytics/preference_snapshot.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The snapshot's stored texts, in the members' order.
std::vector<std::string> StoredTexts(const Preferences& prefs) {
  std::vector<std::string> texts;
  for (const char* key : kSnapshotKeys) {
    texts.emplace_back(StoredText(prefs, key));
  }
  return texts;
}

bool HoldsTexts(const Preferences& prefs, const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) {
    if (StoredText(prefs, kSnapshotKeys[i]) != texts[i]) return false;
  }
  return true;
}

// The object's opening and its stored members, of these texts in the members' order.
NestedJsonText MembersOf(const std::vector<std::string>& texts) {
  NestedJsonText members;
  members.Append("{");
  for (size_t i = 0; i < std::size(kSnapshotKeys); ++i) {
    AppendMember(kSnapshotKeys[i], texts[i], members);
  }
  return members;
}

// Touches nothing but the texts, which it owns.
PreferenceSnapshotReadAhead::Made MadeOf(std::vector<std::string> texts) {
  PreferenceSnapshotReadAhead::Made made{.members = MembersOf(texts)};
  made.members.Reserve(kRoomForParty);
  made.texts = std::move(texts);
  return made;
}

NestedJsonText StoredMembers(const Preferences& prefs) { return MembersOf(StoredTexts(prefs)); }

}  // namespace

PreferenceSnapshotReadAhead::Made PreferenceSnapshotReadAhead::Read(const Preferences& prefs) {
  return MadeOf(StoredTexts(prefs));
}

void PreferenceSnapshotReadAhead::ReadAgainIfChanged(const Preferences& prefs, WorkerPool& worker) {
  const Made* made = _made.Find();
  if (!made || HoldsTexts(prefs, made->texts)) return;
  _made.MakeAgain(worker,
                  [texts = StoredTexts(prefs)]() mutable { return MadeOf(std::move(texts)); });
}

std::optional<NestedJsonText> PreferenceSnapshotReadAhead::Take(const Preferences& prefs) {
  std::optional<Made> made =
      _made.Take([&](const Made& made) { return HoldsTexts(prefs, made.texts); });
  if (!made) return std::nullopt;
  return std::move(made->members);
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
