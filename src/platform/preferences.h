#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mm {

class DatabaseError;
class Logger;
class PreferenceFile;
class PreferenceWatch;
class PreferenceWriter;

// The player's saved state: typed values by key, kept in memory and stored by Commit in a single
// transaction. A read of a key that holds another type gives the default.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  // A key with its new value, or with none when it was deleted.
  using Changes = std::vector<std::pair<std::string, std::optional<Value>>>;

  // In memory only.
  Preferences();
  // Frees what can be fetched again, when the disk is too full to store the game.
  using MakeRoom = std::function<void()>;

  // Stored in `folder`, which is made if need be. A damaged store is set aside and logged. Throws
  // std::runtime_error when the folder is unusable or another instance holds it.
  Preferences(const std::filesystem::path& folder, const Logger& log, MakeRoom makeRoom = {});
  // Commits.
  ~Preferences();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  std::optional<Value> Find(std::string_view key) const;
  // The text under the key as held, without copying it; null where there is none. Good until the
  // key is next set or deleted.
  const std::string* FindString(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  std::vector<std::string> Keys() const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Stores what has changed, making room first when the disk is full. On failure it logs once,
  // keeps the changes for the next commit and returns false. Waits for the writes handed over
  // first.
  bool Commit();
  // The same on a thread that writes for as long as the preferences live, so that the caller does
  // not wait for the disk: a busy disk held the frame that stored a level's start for up to 30
  // ms. What is handed over while a write is under way is stored after it, in one transaction; a
  // write that failed keeps its changes for the next commit, and shows in `CommitError` from then
  // on. While commits fail they are made on the calling thread, which makes room on a full disk.
  void CommitInBackground();
  // Why the last commit failed, in words for the player; empty when it did not.
  const std::string& CommitError() const { return _commitError; }
  // Ignores every later set and delete, so that a wiped store stays wiped while the app shuts down.
  void RefuseWrites() { _refusesWrites = true; }

 private:
  friend class PreferenceWatch;

  void Set(std::string_view key, Value value);
  // Every change of value goes through here, so that a watch of its key counts it.
  void NoteChange(std::string_view key);
  Changes ChangesToStore() const;
  void Store(const Changes& changes);
  // Takes the outcome of the writes handed over, once they are stored when `wait`.
  void TakeOutcome(bool wait);
  void NoteFailure(const DatabaseError& error);

  std::unique_ptr<PreferenceFile> _file;
  const Logger* _log = nullptr;
  MakeRoom _makeRoom;
  std::map<std::string, Value, std::less<>> _values;
  std::set<std::string> _changed;
  // Not owned: each watch leaves the list as it goes.
  std::vector<PreferenceWatch*> _watches;
  std::string _commitError;
  bool _refusesWrites = false;
  // Let go before the file that it writes to.
  std::unique_ptr<PreferenceWriter> _writer;
};

}  // namespace mm
