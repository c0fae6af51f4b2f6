#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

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

// A second connection cannot open a file that its only connection holds.
TEST(JournalFoldingTest, AFileKeptToOneConnectionIsNotFoldedByAnother) {
  TempFolder folder;
  Database db(folder / "alone.db", Database::Sharing::kThisConnectionOnly);
  EXPECT_THROW(db.FoldInBackground(), DatabaseError);
}

}  // namespace
}  // namespace mm
