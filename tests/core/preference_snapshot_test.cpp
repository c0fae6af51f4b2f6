#include "core/analytics/preference_snapshot.h"

#include <gtest/gtest.h>

#include "engine/core/worker_pool.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "tests/support/stored_texts.h"

namespace mm {
namespace {

const PartyPrefabData kParty = {{"last_available_party", "3"}, {"last_party_prefab", "12"}};

// The event carries the snapshot as a string: made from the members read ahead or without them,
// the snapshot and its escaped form have the same bytes, and the members are taken once, only
// while every text that they were made from is still stored.
TEST(PreferenceSnapshot, TakesTheMembersMadeAheadOnlyWhileTheirTextsAreStored) {
  Preferences prefs;
  StoreTexts(prefs, {{"user_games", R"([{"game_id":8,"name":"a \"b\" \\ c"}])"},
                     {"user_scenes", "tab\t, bell \x07, accented \xc3\xa9, broken \xff"},
                     {"fan_timers", "[]"}});
  prefs.SetInt("progression_level", 4);
  const NestedJsonText unaided = PreferenceSnapshot(prefs, kParty, nullptr);

  const std::optional<Json> members = Json::Parse(unaided.Text());
  ASSERT_TRUE(members) << unaided.Text();
  EXPECT_EQ(members->Dump(), unaided.Text());
  EXPECT_EQ(members->Members().front().name, "available_games");
  EXPECT_EQ((*members)["user_games"].AsString(), R"([{"game_id":8,"name":"a \"b\" \\ c"}])");
  EXPECT_EQ((*members)["progression_level"].AsString(), "") << "not a text";
  EXPECT_EQ((*members)["last_party_prefab"].AsString(), "12");
  const std::string event = ToJson(unaided.Text());
  EXPECT_EQ(unaided.Form(1), event.substr(1, event.size() - 2));

  PreferenceSnapshotReadAhead ahead(PreferenceSnapshotReadAhead::Read(prefs));
  const NestedJsonText spliced = PreferenceSnapshot(prefs, kParty, &ahead);
  for (int times = 0; times < NestedJsonText::kForms; ++times) {
    EXPECT_EQ(spliced.Form(times), unaided.Form(times)) << times;
  }
  EXPECT_FALSE(ahead.Take(prefs)) << "taken already";

  PreferenceSnapshotReadAhead stale(PreferenceSnapshotReadAhead::Read(prefs));
  prefs.SetString("fan_timers", "[1]");
  EXPECT_FALSE(stale.Take(prefs));
  EXPECT_EQ(
      (*Json::Parse(PreferenceSnapshot(prefs, kParty, &stale).Text()))["fan_timers"].AsString(),
      "[1]");
}

// A first start writes the settings' sections after the members were made ahead, and they are
// made again on a thread: taken, they are what the stored texts make now, in every form.
TEST(PreferenceSnapshot, MakesTheMembersAgainWhereTheirTextsChanged) {
  WorkerPool worker(1);
  Preferences prefs;
  PreferenceSnapshotReadAhead ahead(PreferenceSnapshotReadAhead::Read(prefs));
  StoreTexts(prefs, {{"user_scenes", R"([{"sceneID":1,"title":"\"quoted\""}])"},
                     {"available_games", "[1,2]"}});
  ahead.ReadAgainIfChanged(prefs, worker);
  ahead.ReadAgainIfChanged(prefs, worker);  // Unchanged since: the members being made stand.
  std::optional<NestedJsonText> remade = ahead.Take(prefs);
  ASSERT_TRUE(remade);
  remade->Append("}");
  const NestedJsonText unaided = PreferenceSnapshot(prefs, {}, nullptr);
  for (int times = 0; times < NestedJsonText::kForms; ++times) {
    EXPECT_EQ(remade->Form(times), unaided.Form(times)) << times;
  }

  ahead.ReadAgainIfChanged(prefs, worker);
  EXPECT_FALSE(ahead.Take(prefs)) << "taken already";

  PreferenceSnapshotReadAhead changedAgain(PreferenceSnapshotReadAhead::Read(prefs));
  prefs.SetString("fan_timers", "[2]");
  changedAgain.ReadAgainIfChanged(prefs, worker);
  prefs.SetString("fan_timers", "[3]");
  EXPECT_FALSE(changedAgain.Take(prefs)) << "changed while being made";
}

}  // namespace
}  // namespace mm
