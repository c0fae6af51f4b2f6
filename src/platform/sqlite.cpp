#include "platform/sqlite.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "platform/journal_folder.h"

namespace mm {
namespace {

constexpr int kBusyTimeoutMs = 2000;
// A commit adds its pages to the journal, which is folded into the file after this many pages; by
// default that is 1000, some megabytes on a disk that may be nearly full.
constexpr int kCheckpointPages = 64;
// What a folded journal keeps of its file, so that the next commits reuse it rather than grow it
// again: as many pages as a journal is folded at, and the commits made while a fold is under way.
// Cutting it back takes the disk's time as its sync does.
constexpr int kJournalPagesKept = kCheckpointPages + 16;
// A journal's pages are the file's, of SQLite's default size, each with a header of its own.
constexpr int kJournalHeaderBytes = 32;
constexpr int kJournalPageBytes = 4096 + 24;
constexpr int kJournalBytes = kJournalHeaderBytes + kJournalPagesKept * kJournalPageBytes;

[[noreturn]] void Fail(sqlite3* database) {
  const int code = sqlite3_errcode(database);
  const int cause = sqlite3_system_errno(database);
  // SQLite's own words for a disk that is full as a file is opened are "disk I/O error".
  const bool hasCause = cause != 0 && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN);
  // A write that the system refused short of a full disk, such as one past the limit on the size
  // of files, comes back without its cause. It leaves the game as unsaved as a full disk does.
  const bool isRefusedWrite = sqlite3_extended_errcode(database) == SQLITE_IOERR_WRITE && !cause;
  throw DatabaseError(isRefusedWrite ? SQLITE_FULL : code, cause,
                      hasCause ? std::strerror(cause) : sqlite3_errmsg(database));
}

// SQLite counts the memory that it holds behind one lock, which every allocation of every
// connection takes: the game's connection waited there for those that fold journals and write the
// preferences, for up to 19 ms under load. Nothing here reads the count. It must be chosen before
// the first connection opens.
void StopCountingMemory() {
  static const bool isStopped = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  (void)isStopped;
}

// SQLite would make the file readable by all; it gives its side files the rights of this one.
void CreateOwnerOnly(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
  if (descriptor >= 0) close(descriptor);
}

}  // namespace

bool DatabaseError::IsDamage() const { return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB; }

bool DatabaseError::IsDiskFull() const {
  return _code == SQLITE_FULL || _cause == ENOSPC || _cause == EFBIG;
}

StatementCache::~StatementCache() {
  for (const auto& [sql, statements] : _idle) {
    for (sqlite3_stmt* statement : statements)
      sqlite3_finalize(statement);
  }
}

sqlite3_stmt* StatementCache::Take(std::string_view sql) {
  if (const auto idle = _idle.find(std::string(sql));
      idle != _idle.end() && !idle->second.empty()) {
    sqlite3_stmt* statement = idle->second.back();
    idle->second.pop_back();
    return statement;
  }
  sqlite3_stmt* prepared = nullptr;
  const int size = static_cast<int>(sql.size());
  if (sqlite3_prepare_v2(_database, sql.data(), size, &prepared, nullptr) != SQLITE_OK)
    Fail(_database);
  return prepared;
}

void StatementCache::Give(std::string sql, sqlite3_stmt* statement) {
  // Resetting ends its read of the file, as finalizing would; its error was the last step's.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  _idle[std::move(sql)].push_back(statement);
}

void Statement::Return::operator()(sqlite3_stmt* statement) const { cache->Give(sql, statement); }

Statement::Statement(std::shared_ptr<StatementCache> cache, std::string_view sql)
    : _statement(cache->Take(sql), Return{cache, std::string(sql)}) {}

void Statement::Check(int code) const {
  if (code != SQLITE_OK) Fail(sqlite3_db_handle(_statement.get()));
}

void Statement::Bind(int64_t value) {
  Check(sqlite3_bind_int64(_statement.get(), ++_bound, value));
}

void Statement::Bind(double value) {
  Check(sqlite3_bind_double(_statement.get(), ++_bound, value));
}

void Statement::Bind(std::string_view value) {
  // A null pointer would bind NULL in place of the empty text.
  const char* text = value.empty() ? "" : value.data();
  Check(sqlite3_bind_text64(_statement.get(), ++_bound, text, value.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
}

void Statement::Bind(std::nullptr_t) { Check(sqlite3_bind_null(_statement.get(), ++_bound)); }

bool Statement::Step() {
  const int code = sqlite3_step(_statement.get());
  if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
  return code == SQLITE_ROW;
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(_statement.get(), column) == SQLITE_NULL;
}

int Statement::Int(int column) const { return sqlite3_column_int(_statement.get(), column); }

int64_t Statement::Int64(int column) const {
  return sqlite3_column_int64(_statement.get(), column);
}

double Statement::Double(int column) const {
  return sqlite3_column_double(_statement.get(), column);
}

std::string Statement::Text(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(_statement.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file, Sharing sharing)
    : _database(nullptr, sqlite3_close_v2) {
  StopCountingMemory();
  if (file != ":memory:") CreateOwnerOnly(file);
  sqlite3* opened = nullptr;
  const int code = sqlite3_open(file.c_str(), &opened);
  _database.reset(opened);
  if (code != SQLITE_OK) Fail(opened);
  _statements = std::make_shared<StatementCache>(opened);
  // Reading it would leave side files that are read-only too, and stay so when it no longer is.
  if (sqlite3_db_readonly(opened, "main") == 1) {
    throw DatabaseError(SQLITE_READONLY, file.filename().string() + " is read-only");
  }
  sqlite3_busy_timeout(opened, kBusyTimeoutMs);
  // It must be chosen before the file is first read.
  if (sharing == Sharing::kThisConnectionOnly) Execute("PRAGMA locking_mode = EXCLUSIVE");
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  Execute(fmt::format("PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {}",
                      kCheckpointPages, kJournalBytes));
}

Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

void Database::Execute(const std::string& sql) {
  if (sqlite3_exec(_database.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    Fail(_database.get());
  }
}

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(_database.get()); }

int Database::Changes() const { return sqlite3_changes(_database.get()); }

bool Database::IsOutsideTransactions() const {
  return sqlite3_get_autocommit(_database.get()) != 0;
}

bool Database::IsSound() {
  Statement check = Query("PRAGMA quick_check");
  return check.Step() && check.Text(0) == "ok";
}

void Database::FoldInBackground() {
  Statement locking = Query("PRAGMA locking_mode");
  if (!locking.Step() || locking.Text(0) != "normal") {
    throw DatabaseError(SQLITE_MISUSE, "only a shared database is folded in the background");
  }
  _folder = std::make_unique<JournalFolder>(sqlite3_db_filename(_database.get(), "main"),
                                            kCheckpointPages, kJournalBytes);
  // Takes the place of SQLite's own folding, which is this same call back.
  sqlite3_wal_hook(
      _database.get(),
      [](void* folder, sqlite3*, const char*, int journalPages) {
        static_cast<JournalFolder*>(folder)->Committed(journalPages);
        return SQLITE_OK;
      },
      _folder.get());
}

bool Database::HasTable(std::string_view name) {
  return Query("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?", name).Step();
}

std::filesystem::path SetAsideDamaged(const std::filesystem::path& file) {
  std::string kept;
  for (int number = 1; kept.empty() || std::filesystem::exists(kept); ++number) {
    kept = fmt::format("{}.damaged-{}", file.string(), number);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code absent;
    std::filesystem::rename(file.string() + suffix, kept + suffix, absent);
  }
  return kept;
}

// The outermost transaction takes the file's write lock as it starts, waiting for another
// connection's commit as any write does. Begun only for reading, it would take the lock at its
// first write, and fail at once if another connection had committed since it first read (SQLite
// cannot move a reader on to the newer file in the middle of a transaction).
Transaction::Transaction(Database& database)
    : _database(database), _isOutermost(database.IsOutsideTransactions()) {
  _database.Execute(_isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT work");
}

Transaction::~Transaction() {
  if (!_open) return;
  try {
    _database.Execute(_isOutermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work");
  } catch (const DatabaseError&) {
    // After a full disk or an I/O error SQLite has already rolled back by itself.
  }
}

void Transaction::Commit() {
  _database.Execute(_isOutermost ? "COMMIT" : "RELEASE work");
  _open = false;
}

}  // namespace mm
