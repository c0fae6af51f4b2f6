#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include "platform/preferences.h"
#include "platform/sqlite.h"

namespace mm {

// Keeps other instances of the app out of a folder. The system releases it even after a crash.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor = -1;
};

// Where Preferences are kept between runs.
class PreferenceFile {
 public:
  using Values = std::map<std::string, Preferences::Value, std::less<>>;

  explicit PreferenceFile(const std::filesystem::path& folder);

  // Throws std::runtime_error when the store cannot be used, or comes from a newer version of the
  // game and is left as it is. On a full disk it makes room and tries once more, and failing that
  // gives what is stored: the commits then fail until there is room.
  Values Load(const Logger& log, const Preferences::MakeRoom& makeRoom);
  // All of the changes or none. Throws DatabaseError.
  void Store(const Preferences::Changes& changes);
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::optional<Values> LoadUnlessDamaged(const Preferences::MakeRoom& makeRoom);
  bool IsNew() const;
  void RefuseANewerStore();
  void PrepareForWrites(const Preferences::MakeRoom& makeRoom);
  Values ReadRows();
  std::filesystem::path SetAside();

  FolderLock _lock;
  std::filesystem::path _path;
  std::optional<Database> _database;
  bool _hasSchema = false;
};

}  // namespace mm
