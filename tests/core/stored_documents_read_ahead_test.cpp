#include "core/data/stored_documents_read_ahead.h"

#include <gtest/gtest.h>

#include "platform/preferences.h"
#include "tests/support/stored_texts.h"

namespace mm {
namespace {

TEST(StoredDocumentsReadAhead, GivesADocumentOnlyForTheTextThatItWasParsedFrom) {
  Preferences prefs;
  StoreTexts(prefs, {{"user_games", R"([{"game_id": 8}])"},
                     {"levels_system", "{rubbish"},
                     {"unlisted_key", "[1]"}});
  const StoredDocumentsReadAhead ahead(StoredDocumentsReadAhead::Read(prefs));

  const ParsedJson* games = ahead.Find("user_games", R"([{"game_id": 8}])");
  ASSERT_TRUE(games && games->json);
  EXPECT_EQ((*games->json)[0]["game_id"].AsInt(), 8);
  // A text that does not parse keeps its error, which a read logs as it would have.
  const ParsedJson* broken = ahead.Find("levels_system", "{rubbish");
  ASSERT_TRUE(broken);
  EXPECT_FALSE(broken->json);
  EXPECT_NE(broken->error, "");

  EXPECT_FALSE(ahead.Find("user_games", R"([{"game_id": 9}])")) << "the text has changed since";
  EXPECT_FALSE(ahead.Find("unlisted_key", "[1]"));
  EXPECT_FALSE(ahead.Find("available_games", "")) << "absent when read";
}

}  // namespace
}  // namespace mm
