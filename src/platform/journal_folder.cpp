#include "platform/journal_folder.h"

#include <sqlite3.h>

#include <utility>

namespace mm {
namespace {

// A passive fold copies what no reader still needs and never waits for the other connection,
// which goes on committing meanwhile. A connection knows that its file has a journal to fold only
// once it has read the file.
void Fold(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_exec(connection, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK) {
    sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
  sqlite3_close(connection);
}

}  // namespace

JournalFolder::JournalFolder(std::filesystem::path file, int pages)
    : _file(std::move(file)), _pages(pages), _thread([this] { FoldWhenAsked(); }) {}

JournalFolder::~JournalFolder() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _asked.notify_one();
  _thread.join();
}

void JournalFolder::Committed(int journalPages) {
  if (journalPages < _pages) return;
  {
    const std::lock_guard lock(_mutex);
    _isAsked = true;
  }
  _asked.notify_one();
}

// The last connection to close folds what is left, so a fold asked for as the database closes
// is not needed.
void JournalFolder::FoldWhenAsked() {
  std::unique_lock lock(_mutex);
  while (true) {
    _asked.wait(lock, [this] { return _isAsked || _isStopping; });
    if (_isStopping) return;
    _isAsked = false;
    lock.unlock();
    Fold(_file);
    lock.lock();
  }
}

}  // namespace mm
