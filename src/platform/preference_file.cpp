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

// The version of the store that this build writes. A store of a later one may hold what this build
// would lose, so it is left as it is.
constexpr int kStoreVersion = 1;

// Setting the version is a write, so a store that cannot be written is found out at once.
const std::string kSchema = fmt::format(
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
    "PRAGMA user_version = {}",
    kStoreVersion);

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
    _database.emplace(_path, Database::Sharing::kThisConnectionOnly);
    if (!_database->IsSound()) return std::nullopt;
    RefuseANewerStore();
    PrepareForWrites(makeRoom);
    return ReadRows();
  } catch (const DatabaseError& error) {
    if (error.IsDiskFull() && IsNew()) return Values();
    if (!error.IsDamage()) Refuse(_path.parent_path(), error.what());
    return std::nullopt;
  }
}

// A store that holds nothing yet, which a full disk may keep from being made.
bool PreferenceFile::IsNew() const {
  std::error_code absent;
  return fs::file_size(_path, absent) == 0 || absent;
}

void PreferenceFile::RefuseANewerStore() {
  Statement version = _database->Query("PRAGMA user_version");
  if (version.Step() && version.Int(0) > kStoreVersion) {
    Refuse(_path.parent_path(),
           "its saved game comes from a newer version of Merrymaze. Please update the game");
  }
}

// On a full disk the game still starts with what is stored; its commits fail until there is room.
void PreferenceFile::PrepareForWrites(const Preferences::MakeRoom& makeRoom) {
  try {
    _database->Execute(kSchema);
    _hasSchema = true;
  } catch (const DatabaseError& error) {
    if (!error.IsDiskFull()) throw;
    if (!makeRoom) return;
    makeRoom();
    PrepareForWrites({});
  }
}

PreferenceFile::Values PreferenceFile::ReadRows() {
  Values values;
  if (!_database->HasTable("preferences")) return values;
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
  return SetAsideDamaged(_path);
}

void PreferenceFile::Store(const Preferences::Changes& changes) {
  if (!_database) _database.emplace(_path, Database::Sharing::kThisConnectionOnly);
  if (!_hasSchema) {
    _database->Execute(kSchema);
    _hasSchema = true;
  }
  Transaction transaction(*_database);
  for (const auto& [key, value] : changes) {
    if (!value) {
      _database->Run("DELETE FROM preferences WHERE key = ?", key);
      continue;
    }
    const int type = static_cast<int>(value->index());
    std::visit(
        [&](const auto& typed) {
          _database->Run("REPLACE INTO preferences (key, type, value) VALUES (?, ?, ?)", key, type,
                         typed);
        },
        *value);
  }
  transaction.Commit();
}

}  // namespace mm
