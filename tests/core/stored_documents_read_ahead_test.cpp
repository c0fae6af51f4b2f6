/*
 * Stores texts in the preferences, reads them ahead through a table of readers, and checks what
 * can then be got back. Find gives the parsed document and may be asked repeatedly, while Take
 * hands out the typed record and uses it up. Both go by key and exact text, so a text that has
 * changed since the read finds nothing. Keep puts in a record without a document, which changes
 * what Find answers for that key.
 */
#include "core/data/stored_documents_read_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/preferences.h"
#include "tests/support/stored_texts.h"

namespace mm {
namespace {

// Each key is tied to the type that its record is read as. A key without an entry here is not read
// at all, which the tests check with "unlisted_key".
constexpr StoredRecordReader kReaders[] = {
    ReadAheadAs<std::vector<int>>("available_games"),
    ReadAheadAs<std::vector<int>>("levels_system"),
    ReadAheadAs<std::vector<int>>("user_games"),
    ReadAheadAs<std::string>("current_user_decks"),
};

TEST(StoredDocumentsReadAhead, GivesADocumentOnlyForTheTextThatItWasParsedFrom) {
  Preferences prefs;
  // One text parses, one does not, and one has no reader. "available_games" has a reader but no
  // stored text.
  StoreTexts(prefs, {{"user_games", R"([{"game_id": 8}])"},
                     {"levels_system", "{rubbish"},
                     {"unlisted_key", "[1]"}});
  const StoredDocumentsReadAhead ahead(StoredDocumentsReadAhead::Read(prefs, kReaders));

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

TEST(StoredDocumentsReadAhead, GivesARecordOnceAndOnlyForItsTextAndType) {
  Preferences prefs;
  StoreTexts(prefs, {{"available_games", "[8, 4]"},
                     {"user_games", R"([{"game_id": 8}])"},
                     {"current_user_decks", R"("deck")"},
                     {"unlisted_key", "[1]"}});
  StoredDocumentsReadAhead ahead(StoredDocumentsReadAhead::Read(prefs, kReaders));

  // Neither miss may use the record up: the matching Take after them must still get {8, 4}.
  EXPECT_FALSE(ahead.Take<std::vector<int>>("available_games", "[8]")) << "the text has changed";
  EXPECT_FALSE(ahead.Take<std::vector<double>>("available_games", "[8, 4]")) << "another type";
  EXPECT_EQ(ahead.Take<std::vector<int>>("available_games", "[8, 4]"), (std::vector{8, 4}));
  EXPECT_FALSE(ahead.Take<std::vector<int>>("available_games", "[8, 4]")) << "taken already";
  EXPECT_TRUE(ahead.Find("available_games", "[8, 4]")) << "its document stays for a later read";
  EXPECT_EQ(ahead.Take<std::string>("current_user_decks", R"("deck")"), "deck");

  // A document that does not fit its type is left to its loader, which logs why.
  EXPECT_FALSE(ahead.Take<std::vector<int>>("user_games", R"([{"game_id": 8}])"));
  EXPECT_TRUE(ahead.Find("user_games", R"([{"game_id": 8}])"));
  EXPECT_FALSE(ahead.Take<std::vector<int>>("unlisted_key", "[1]"));
}

// A record just written is kept for the next read of its text, which then parses nothing.
TEST(StoredDocumentsReadAhead, GivesARecordKeptAsWrittenOnceAndOnlyForItsText) {
  Preferences prefs;
  StoreTexts(prefs, {{"available_games", "[8]"}});
  // "[8]" is read first, so that Keep has an earlier record to replace. "user_games" is not
  // stored, so there Keep starts from nothing.
  StoredDocumentsReadAhead ahead(StoredDocumentsReadAhead::Read(prefs, kReaders));
  ahead.Keep("available_games", "[8, 4]", std::vector{8, 4});
  ahead.Keep("user_games", "[2]", std::vector{2});

  EXPECT_FALSE(ahead.Take<std::vector<int>>("available_games", "[8]")) << "the one read is gone";
  EXPECT_FALSE(ahead.Find("available_games", "[8, 4]")) << "a text never parsed";
  EXPECT_FALSE(ahead.Take<std::vector<int>>("user_games", "[3]")) << "the text has changed";
  // The failed Find above must leave the kept record in place for this Take.
  EXPECT_EQ(ahead.Take<std::vector<int>>("available_games", "[8, 4]"), (std::vector{8, 4}));
  EXPECT_FALSE(ahead.Take<std::vector<int>>("available_games", "[8, 4]")) << "taken already";
  EXPECT_FALSE(ahead.Find("available_games", "[8, 4]")) << "a later read parses the text";
}

}  // namespace
}  // namespace mm
