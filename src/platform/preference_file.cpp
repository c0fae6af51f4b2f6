#include "platform/preference_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include "platform/log.h"

namespace mm {
namespace {

namespace fs = std::filesystem;

// The stored type is the value's index in Preferences::Value.
enum StoredType { kInt, kFloat, kString };

// Setting the version is a write, so a store that cannot be written is found out at once.
constexpr char kSchema[] =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
    "PRAGMA user_version = 1";

[[noreturn]] void Refuse(const fs::path& folder, std::string_view reason) {
  throw std::runtime_error(
      fmt::format("Cannot use the data folder {}: {}", folder.string(), reason));
}

// A folder that already holds other things keeps its rights; our files are owner-only regardless.
void MakePrivateFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Refuse(folder, error.message());
  if (fs::is_empty(folder, error)) {
    fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove,
                    error);
  }
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
  MakePrivateFolder(folder);
  _descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (_descriptor < 0) Refuse(folder, std::strerror(errno));
  if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
  const int failure = errno;
  close(_descriptor);
  Refuse(folder,
         failure == EWOULDBLOCK ? "another copy of Merrymaze is using it" : std::strerror(failure));
}

FolderLock::~FolderLock() { close(_descriptor); }

PreferenceFile::PreferenceFile(const fs::path& folder)
    : _lock(folder), _path(folder / "preferences.db") {}

PreferenceFile::Values PreferenceFile::Load(const Logger& log,
                                            const Preferences::MakeRoom& makeRoom) {
  if (std::optional<Values> values = LoadUnlessDamaged(makeRoom)) return std::move(*values);
  log.Warning(fmt::format("The saved game is damaged. It was kept as {}", SetAside().string()));
  if (!LoadUnlessDamaged(makeRoom)) Refuse(_path.parent_path(), "a new saved game cannot be made");
  return {};
}

std::optional<PreferenceFile::Values> PreferenceFile::LoadUnlessDamaged(
    const Preferences::MakeRoom& makeRoom) {
  try {
    _database.emplace(_path);
    if (Statement check = _database->Query("PRAGMA quick_check");
        !check.Step() || check.Text(0) != "ok") {
      return std::nullopt;
    }
    _database->Execute(kSchema);
    return ReadRows();
  } catch (const DatabaseError& error) {
    if (error.IsDiskFull() && makeRoom) {
      makeRoom();
      return LoadUnlessDamaged({});
    }
    if (!error.IsDamage()) Refuse(_path.parent_path(), error.what());
    return std::nullopt;
  }
}

PreferenceFile::Values PreferenceFile::ReadRows() {
  Values values;
  Statement rows = _database->Query("SELECT key, type, value FROM preferences");
  while (rows.Step()) {
    Preferences::Value& value = values[rows.Text(0)];
    if (rows.Int(1) == kInt) value = rows.Int(2);
    if (rows.Int(1) == kFloat) value = static_cast<float>(rows.Double(2));
    if (rows.Int(1) == kString) value = rows.Text(2);
  }
  return values;
}

fs::path PreferenceFile::SetAside() {
  _database.reset();
  std::string kept;
  for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
    kept = fmt::format("{}.damaged-{}", _path.string(), number);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code absent;
    fs::rename(_path.string() + suffix, kept + suffix, absent);
  }
  return kept;
}

void PreferenceFile::Store(const Values& values, const std::set<std::string>& changed) {
  Transaction transaction(*_database);
  for (const std::string& key : changed) {
    const auto entry = values.find(key);
    if (entry == values.end()) {
      _database->Run("DELETE FROM preferences WHERE key = ?", key);
      continue;
    }
    const int type = static_cast<int>(entry->second.index());
    std::visit(
        [&](const auto& value) {
          _database->Run("REPLACE INTO preferences VALUES (?, ?, ?)", key, type, value);
        },
        entry->second);
  }
  transaction.Commit();
}

}  // namespace mm
