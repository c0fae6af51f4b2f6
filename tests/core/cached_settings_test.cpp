/*
 * Checks that settings read ahead of time are handed out once, and only if the preferences still
 * hold the texts they were read from. Otherwise Take returns nothing and the caller has to read
 * for itself.
 */
#include "core/settings/cached_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/preferences.h"
#include "tests/support/stored_texts.h"

namespace mm {
namespace {

TEST(CachedSettingsReadAhead, IsTakenOnceAndOnlyWhileThePreferencesHoldWhatWasRead) {
  Preferences prefs;
  // One section can be read and the other is broken, so the list of unreadable keys must name just
  // the second of these two.
  StoreTexts(prefs, {{"user_settings", R"({"default_pack": 7})"}, {"user_games", "{rubbish"}});
  const auto readAhead = [&] { return CachedSettingsReadAhead(ReadCachedSettings(prefs)); };

  CachedSettingsReadAhead unchanged = readAhead();
  const std::optional<CachedSettings> taken = unchanged.Take(prefs);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->settings.user_settings.default_pack, 7);
  // Those missing are unreadable too, as the game finds them.
  const std::vector<std::string>& unreadable = taken->unreadableKeys;
  EXPECT_NE(std::ranges::find(unreadable, "user_games"), unreadable.end());
  EXPECT_EQ(std::ranges::find(unreadable, "user_settings"), unreadable.end());
  EXPECT_FALSE(unchanged.Take(prefs)) << "taken twice";

  // Whether a section changed, appeared or went, the splash reads the cache itself.
  for (const auto& change : std::initializer_list<std::function<void()>>{
           [&] { prefs.SetString("user_settings", R"({"default_pack": 8})"); },
           [&] { prefs.SetString("card_settings", "[]"); },
           [&] { prefs.DeleteKey("user_games"); }}) {
    // Read anew for each change, so a refusal comes from that change alone and not from an earlier
    // one.
    CachedSettingsReadAhead stale = readAhead();
    change();
    EXPECT_FALSE(stale.Take(prefs));
  }
}

}  // namespace
}  // namespace mm
