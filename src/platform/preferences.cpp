/*
 * Keeps the saved values in a map that answers every read, and tracks the keys whose values have
 * yet to be stored. Setters change the map and note the key; a commit turns the noted keys into
 * changes with their current values. Commit writes them on the calling thread, CommitInBackground
 * hands them to the writer. Both first collect the outcome of earlier background writes, so that
 * the keys of a failed one are noted again.
 */
#include "platform/preferences.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "platform/log.h"
#include "platform/preference_file.h"
#include "platform/preference_watch.h"
#include "platform/preference_writer.h"

namespace mm {
namespace {

// Null both for a missing key and for one that holds another type, so the getters treat the two
// alike.
template <typename T>
const T* FindTyped(const PreferenceFile::Values& values, std::string_view key) {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

// Without a file or a writer, commits succeed and merely forget which keys changed.
Preferences::Preferences() = default;

// The file must be loaded before the writer's thread exists, as both use the same database. The
// writer's callback goes straight to the file, so room is made only by commits on the calling
// thread.
Preferences::Preferences(const std::filesystem::path& folder, const Logger& log, MakeRoom makeRoom)
    : _file(std::make_unique<PreferenceFile>(folder)),
      _log(&log),
      _makeRoom(std::move(makeRoom)),
      _values(_file->Load(log, _makeRoom)),
      _writer(std::make_unique<PreferenceWriter>(
          [file = _file.get()](const Changes& changes) { file->Store(changes); })) {}

Preferences::~Preferences() { Commit(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = FindTyped<int>(_values, key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = FindTyped<float>(_values, key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = FindTyped<std::string>(_values, key);
  return value ? *value : std::string(fallback);
}

std::optional<Preferences::Value> Preferences::Find(std::string_view key) const {
  const auto entry = _values.find(key);
  if (entry == _values.end()) return std::nullopt;
  return entry->second;
}

const std::string* Preferences::FindString(std::string_view key) const {
  return FindTyped<std::string>(_values, key);
}

bool Preferences::HasKey(std::string_view key) const { return _values.contains(key); }

std::vector<std::string> Preferences::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : _values) {
    keys.push_back(key);
  }
  return keys;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Preferences::Set(std::string_view key, Value value) {
  if (_refusesWrites) return;
  const auto entry = _values.find(key);
  // Variants of different types are unequal, so replacing int 1 with float 1 counts as a change.
  if (entry != _values.end() && entry->second == value) return;
  NoteChange(key);
  _values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto entry = _values.find(key);
  if (_refusesWrites || entry == _values.end()) return;
  // Noted before the erase, because the key may be a view of the entry's own text.
  NoteChange(key);
  _values.erase(entry);
}

void Preferences::NoteChange(std::string_view key) {
  _changed.emplace(key);
  for (PreferenceWatch* watch : _watches) {
    watch->NoteChange(key);
  }
}

void Preferences::DeleteAll() {
  // Keys gives a copy, so deleting entries does not disturb the loop.
  for (const std::string& key : Keys()) {
    DeleteKey(key);
  }
}

bool Preferences::Commit() {
  // Waiting here keeps the two threads from using the file at once, and stops an older background
  // write from landing after this one.
  TakeOutcome(true);
  if (_changed.empty()) return true;
  try {
    Store(ChangesToStore());
  } catch (const DatabaseError& error) {
    NoteFailure(error);
    return false;
  }
  // Reached only after a successful store; a failure leaves the keys noted for the next commit.
  _changed.clear();
  _commitError.clear();
  return true;
}

void Preferences::CommitInBackground() {
  TakeOutcome(false);
  // One failure moves commits to the calling thread until one succeeds there and clears the error.
  if (!_writer || !_commitError.empty()) {
    Commit();
    return;
  }
  if (_changed.empty()) return;
  _writer->Write(ChangesToStore());
  // Cleared before the outcome is known, since a failed write gives its keys back through
  // TakeOutcome.
  _changed.clear();
}

void Preferences::TakeOutcome(bool wait) {
  if (!_writer) return;
  auto failure = wait ? _writer->Finish() : _writer->TakeFailure();
  if (!failure) return;
  NoteFailure(failure->error);
  // Keys noted twice merge in the set. If coins=5 failed and coins is now 7, the next commit
  // stores 7.
  _changed.insert(failure->keys.begin(), failure->keys.end());
}

void Preferences::NoteFailure(const DatabaseError& error) {
  // Only the first of a run of failures is logged; a successful commit starts a new run.
  const bool isNews = _commitError.empty();
  _commitError =
      fmt::format("Cannot save the game to {}: {}", _file->Path().string(), error.what());
  if (isNews) _log->Error(_commitError);
}

Preferences::Changes Preferences::ChangesToStore() const {
  Changes changes;
  for (const std::string& key : _changed) {
    const auto entry = _values.find(key);
    // A noted key that is no longer in the map was deleted, and goes out without a value.
    changes.emplace_back(key, entry == _values.end() ? std::nullopt : std::optional(entry->second));
  }
  return changes;
}

void Preferences::Store(const Changes& changes) {
  if (!_file) return;
  try {
    _file->Store(changes);
  } catch (const DatabaseError& error) {
    // Retried once, and only for a full disk. The failed transaction stored nothing, so the whole
    // list is sent again; a second failure reaches Commit.
    if (!error.IsDiskFull() || !_makeRoom) throw;
    _makeRoom();
    _file->Store(changes);
  }
}

}  // namespace mm
