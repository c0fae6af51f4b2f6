#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/zip_archive.h"

namespace mm {

// The read-only files shipped with the app ("data/...", "pictures/...", "sounds/..."), overlaid by
// mounted bundles. A path that would leave the folder does not exist. Other threads may read while
// the game mounts and unmounts, as the stand-in backend does from its own.
class AssetStore {
 public:
  // A `shippedDir` that is not empty takes the place of the "data" folder.
  explicit AssetStore(std::filesystem::path root, std::filesystem::path shippedDir = {});

  std::optional<std::string> Read(std::string_view path) const;
  // At most the first `bytes` bytes, and the whole length, for files that are read in part.
  std::optional<std::string> ReadStart(std::string_view path, size_t bytes) const;
  std::optional<size_t> SizeOf(std::string_view path) const;
  bool Exists(std::string_view path) const;
  // The sorted names of the files and folders directly inside `folder`.
  std::vector<std::string> List(std::string_view folder) const;
  const std::filesystem::path& Root() const { return _root; }

  // Keeps every shipped file under `folder` in memory, so that reading or listing one later makes
  // no call to the file system: a screen's first frame looks up hundreds of pictures on the main
  // thread, and a level's first frame counts its game's levels and reads one.
  // Must be done before other threads read from the store.
  void ReadAhead(std::string_view folder);

  // The latest mount wins. Mounting a name again replaces its files.
  void Mount(std::string name, FileMap files);
  void Unmount(std::string_view name);
  bool IsMounted(std::string_view name) const;
  // Changes with each mount and unmount, so that caches know to look again.
  int Revision() const;

 private:
  void RemoveMount(std::string_view name);
  // Called with the mounts' lock held, for as long as the file found is read.
  const std::string* FindMounted(std::string_view path) const;
  std::optional<std::filesystem::path> Locate(std::string_view path) const;
  // Whether the path lies in a folder read ahead, and if so the file's bytes, or null when there
  // is no such file.
  std::optional<const std::string*> FindReadAhead(std::string_view path) const;
  // Whether the folder is one read ahead, or lies inside one.
  bool IsReadAhead(std::string_view folder) const;

  std::filesystem::path _root;
  std::filesystem::path _shippedDir;
  // Guards the mounts and their revision, which the reads share.
  mutable std::shared_mutex _mountsLock;
  std::vector<std::pair<std::string, FileMap>> _mounts;
  int _revision = 0;
  std::map<std::string, std::string, std::less<>> _readAhead;
  std::vector<std::string> _foldersReadAhead;
};

}  // namespace mm
