#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "platform/files.h"
#include "platform/sqlite.h"
#include "tests/support/eventually.h"
#include "tests/support/temp_folder.h"

namespace mm {
namespace {

// Past the pages after which a journal is folded.
constexpr int kBlobBytes = 1 << 20;

uintmax_t FileBytes(const std::filesystem::path& file) {
  std::error_code absent;
  const uintmax_t bytes = std::filesystem::file_size(file, absent);
  return absent ? 0 : bytes;
}

// The journal's header counts the times that it was started afresh, in its bytes 12 to 15.
uint32_t JournalStarts(const std::filesystem::path& journal) {
  const std::string header = ReadFileStart(journal, 16).value_or("");
  if (header.size() < 16) return 0;
  uint32_t starts = 0;
  for (int at = 12; at < 16; ++at) {
    starts = starts << 8 | static_cast<unsigned char>(header[at]);
  }
  return starts;
}

TEST(JournalFoldingTest, ACommitThatFillsTheJournalHasItFoldedIntoTheFileAndKeptWhole) {
  TempFolder folder;
  const auto file = folder / "kept.db";
  {
    Database db(file);
    db.FoldInBackground();
    db.Execute("CREATE TABLE blobs (bytes BLOB)");
    for (const char fill : {'a', 'b'}) {
      Transaction transaction(db);
      db.Run("INSERT INTO blobs VALUES (?)", std::string(kBlobBytes, fill));
      transaction.Commit();
    }
    EXPECT_TRUE(Eventually([&] { return FileBytes(file) >= 2 * kBlobBytes; },
                           [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }))
        << "the file stayed at " << FileBytes(file) << " bytes";
    db.Run("UPDATE blobs SET bytes = ? WHERE bytes = ?", std::string(kBlobBytes, 'c'),
           std::string(kBlobBytes, 'a'));
  }
  Database reopened(file);
  EXPECT_TRUE(reopened.IsSound());
  Statement rows =
      reopened.Query("SELECT substr(bytes, 1, 1), length(bytes) FROM blobs ORDER BY 1");
  for (const char* fill : {"b", "c"}) {
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Text(0), fill);
    EXPECT_EQ(rows.Int(1), kBlobBytes);
  }
  EXPECT_FALSE(rows.Step());
}

// Its first commit after a whole fold would sync the journal's first page and cut the journal back:
// the folder makes that commit itself, and a commit of the game's made meanwhile waits for it.
TEST(JournalFoldingTest, AJournalFoldedWholeIsStartedAfreshBeforeTheNextCommit) {
  constexpr int kRowBytes = 16 << 10;
  constexpr int kRows = 300;
  TempFolder folder;
  const auto file = folder / "kept.db";
  {
    Database db(file);
    db.FoldInBackground();
    db.Execute("CREATE TABLE rows (bytes BLOB); PRAGMA user_version = 7");
    const uint32_t starts = JournalStarts(folder / "kept.db-wal");
    db.Run("INSERT INTO rows VALUES (?)", std::string(kBlobBytes, 'a'));
    EXPECT_TRUE(Eventually([&] { return JournalStarts(folder / "kept.db-wal") > starts; },
                           [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }))
        << "the journal was not started afresh";
    for (int row = 1; row < kRows; ++row) {
      db.Run("INSERT INTO rows VALUES (?)", std::string(kRowBytes, 'b'));
    }
  }
  Database reopened(file);
  EXPECT_TRUE(reopened.IsSound());
  Statement version = reopened.Query("PRAGMA user_version");
  ASSERT_TRUE(version.Step());
  EXPECT_EQ(version.Int(0), 7);
  Statement rows = reopened.Query("SELECT count(*), sum(length(bytes)) FROM rows");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Int(0), kRows);
  EXPECT_EQ(rows.Int64(1), kBlobBytes + int64_t{kRows - 1} * kRowBytes);
}

// The folder's own commit, made between a transaction's first read and its first write, once made
// that write fail at once with "database is locked": the transaction now holds the file from its
// start, and the other connection's write is what waits.
TEST(JournalFoldingTest, ACommitOfAnotherConnectionCannotFailATransactionUnderWay) {
  TempFolder folder;
  const auto file = folder / "shared.db";
  Database db(file);
  db.Execute("CREATE TABLE rows (value INTEGER)");
  Database other(file);
  {
    Transaction transaction(db);
    Statement count = db.Query("SELECT count(*) FROM rows");
    ASSERT_TRUE(count.Step());
    std::thread writer([&] { other.Execute("PRAGMA user_version = 3"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NO_THROW(db.Run("INSERT INTO rows VALUES (?)", count.Int(0) + 1));
    transaction.Commit();
    writer.join();
  }
  Statement rows = db.Query("SELECT count(*) FROM rows");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Int(0), 1);
  Statement version = db.Query("PRAGMA user_version");
  ASSERT_TRUE(version.Step());
  EXPECT_EQ(version.Int(0), 3);
}

// A second connection cannot open a file that its only connection holds.
TEST(JournalFoldingTest, AFileKeptToOneConnectionIsNotFoldedByAnother) {
  TempFolder folder;
  Database db(folder / "alone.db", Database::Sharing::kThisConnectionOnly);
  EXPECT_THROW(db.FoldInBackground(), DatabaseError);
}

}  // namespace
}  // namespace mm
