#include "platform/journal_folder.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <utility>

namespace mm {
namespace {

bool Run(sqlite3* connection, const std::string& sql) {
  return sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<int> StoredVersion(sqlite3* connection) {
  sqlite3_stmt* query = nullptr;
  std::optional<int> version;
  if (sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &query, nullptr) == SQLITE_OK &&
      sqlite3_step(query) == SQLITE_ROW) {
    version = sqlite3_column_int(query, 0);
  }
  sqlite3_finalize(query);
  return version;
}

// SQLite starts a journal afresh in the first commit after it was folded whole, and that commit
// syncs the journal's new first page and cuts the journal back to its limit: a write of the
// folder's own, which sets the file's version to what it is, makes that commit here. It is tried
// only when the game's connection is not writing, so that it never waits for it; a commit of the
// game's made meanwhile waits for this one, which is one page long.
void StartJournalAfresh(sqlite3* connection) {
  if (!Run(connection, "BEGIN IMMEDIATE")) return;
  const std::optional<int> version = StoredVersion(connection);
  if (!version || !Run(connection, fmt::format("PRAGMA user_version = {}", *version)) ||
      !Run(connection, "COMMIT")) {
    Run(connection, "ROLLBACK");
  }
}

// A passive fold copies what no reader still needs and never waits for the other connection,
// which goes on committing meanwhile. A connection knows that its file has a journal to fold only
// once it has read the file.
void Fold(const std::filesystem::path& file, int journalBytes) {
  sqlite3* connection = nullptr;
  const std::string settings = fmt::format(
      "PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = {}; "
      "PRAGMA schema_version",
      journalBytes);
  int journalPages = 0;
  int foldedPages = 0;
  if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      Run(connection, settings) &&
      sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &journalPages,
                                &foldedPages) == SQLITE_OK &&
      journalPages > 0 && foldedPages == journalPages) {
    StartJournalAfresh(connection);
  }
  sqlite3_close(connection);
}

}  // namespace

JournalFolder::JournalFolder(std::filesystem::path file, int pages, int journalBytes)
    : _file(std::move(file)), _pages(pages), _journalBytes(journalBytes) {}

JournalFolder::~JournalFolder() { _isStopping = true; }

void JournalFolder::Committed(int journalPages) {
  if (journalPages < _pages || _isAsked.exchange(true)) return;
  _thread.Give([this] { FoldUnlessStopping(); });
}

// The last connection to close folds what is left, so a fold asked for as the database closes
// is not needed.
void JournalFolder::FoldUnlessStopping() {
  _isAsked = false;
  if (_isStopping) return;
  Fold(_file, _journalBytes);
}

}  // namespace mm
