#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace mm {

class JournalFolder;
class StatementCache;

// Every failure below throws this.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& message) : runtime_error(message), _code(code) {}

  DatabaseError(int code, int cause, const std::string& message)
      : runtime_error(message), _code(code), _cause(cause) {}

  // The file is not a sound database, as opposed to a full disk or a lack of rights.
  bool IsDamage() const;
  bool IsDiskFull() const;

 private:
  int _code;
  int _cause = 0;
};

// The rows of one query:
//
//   Statement rows = db.Query("SELECT name, score FROM players WHERE team = ?", team);
//   while (rows.Step()) Show(rows.Text(0), rows.Int(1));
class Statement {
 public:
  // Each binds the next parameter.
  void Bind(int value) { Bind(int64_t{value}); }
  void Bind(int64_t value);
  void Bind(double value);
  void Bind(std::string_view value);
  void Bind(std::nullptr_t);

  // Moves to the next row; false when there is none.
  bool Step();
  bool IsNull(int column) const;
  int Int(int column) const;
  int64_t Int64(int column) const;
  double Double(int column) const;
  // Any bytes, zeros included.
  std::string Text(int column) const;

 private:
  friend class Database;
  // Takes the cache's idle statement of that text, or prepares one; it goes back when done.
  Statement(std::shared_ptr<StatementCache> cache, std::string_view sql);
  void Check(int code) const;

  struct Return {
    std::shared_ptr<StatementCache> cache;
    std::string sql;
    void operator()(sqlite3_stmt* statement) const;
  };
  std::unique_ptr<sqlite3_stmt, Return> _statement;
  int _bound = 0;
};

// The prepared statements of one database that no query holds, by their text: preparing one costs
// more than running most of them. Shared by the statements out of it, so that one that outlives
// its database still has somewhere to go; SQLite closes the file once the last is finalized.
class StatementCache {
 public:
  explicit StatementCache(sqlite3* database) : _database(database) {}
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;
  ~StatementCache();

  sqlite3_stmt* Take(std::string_view sql);
  // Reset and unbound, ready for its next query.
  void Give(std::string sql, sqlite3_stmt* statement);

 private:
  sqlite3* _database;
  // A text may have several idle statements when queries of it were open at once.
  std::unordered_map<std::string, std::vector<sqlite3_stmt*>> _idle;
};

// A SQLite file, readable by its owner only, in WAL mode. ":memory:" makes one without a file.
// Its journal is folded back into the file often and kept small, so that it cannot fill a disk.
class Database {
 public:
  enum class Sharing {
    // Other programs may read and write the file while it is open.
    kShared,
    // Only this connection uses the file. Its journal's index then lives in memory rather than in
    // a side file, so a file that is already stored can still be read on a full disk.
    kThisConnectionOnly,
  };

  explicit Database(const std::filesystem::path& file, Sharing sharing = Sharing::kShared);
  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;
  ~Database();

  // Any number of statements without parameters, such as a schema.
  void Execute(const std::string& sql);

  template <typename... Values>
  [[nodiscard]] Statement Query(std::string_view sql, const Values&... values) {
    Statement statement(_statements, sql);
    (statement.Bind(values), ...);
    return statement;
  }

  // One statement that gives no rows. Returns how many it changed.
  template <typename... Values>
  int Run(std::string_view sql, const Values&... values) {
    Query(sql, values...).Step();
    return Changes();
  }

  int64_t LastInsertId() const;
  // False when its pages do not hold together. Such a file is set aside, never written over.
  bool IsSound();
  bool HasTable(std::string_view name);
  // True when no transaction is open, so that each statement commits by itself.
  bool IsOutsideTransactions() const;

  // From now on its journal is folded back into the file on a thread of its own rather than by the
  // commit that filled it, for a connection whose commits must not wait for the disk. Only for a
  // shared file, which a second connection can open.
  void FoldInBackground();

 private:
  int Changes() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
  // Let go before the database, whose close waits until every statement is finalized.
  std::shared_ptr<StatementCache> _statements;
  // Let go first: a fold under way ends before the connection closes.
  std::unique_ptr<JournalFolder> _folder;
};

// Renames a damaged database and its side files to FILE.damaged-N, with the first N not taken, and
// returns the new name of the file.
std::filesystem::path SetAsideDamaged(const std::filesystem::path& file);

// Rolls back unless committed. Transactions may nest.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database& _database;
  const bool _isOutermost;
  bool _open = true;
};

}  // namespace mm
