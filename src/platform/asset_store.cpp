/*
 * Answers reads by relative path from three layers in a fixed order: mounted bundles, then files
 * read ahead into memory, then the disk. Reads share the mounts' lock, while mounting and
 * unmounting hold it alone and raise the revision. ReadAhead fills its maps without that lock,
 * which is why it has to come before reads from other threads. Paths bound for the disk pass
 * through Locate, which refuses those that are not plain and relative and picks between the root
 * and the shipped folder.
 */
#include "platform/asset_store.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <shared_mutex>

#include "platform/files.h"

namespace mm {

namespace fs = std::filesystem;

AssetStore::AssetStore(fs::path root, fs::path shippedDir)
    : _root(std::move(root)), _shippedDir(std::move(shippedDir)) {}

std::optional<std::string> AssetStore::Read(std::string_view path) const {
  const std::shared_lock lock(_mountsLock);
  if (const std::string* mounted = FindMounted(path)) return *mounted;
  // The outer optional tells whether memory can answer at all. A null pointer inside it means the
  // file is known to be absent, so the disk is not asked.
  if (const auto ahead = FindReadAhead(path)) {
    return *ahead ? std::optional(**ahead) : std::nullopt;
  }
  const std::optional<fs::path> file = Locate(path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> AssetStore::ReadStart(std::string_view path, size_t bytes) const {
  const std::shared_lock lock(_mountsLock);
  if (const std::string* mounted = FindMounted(path)) return mounted->substr(0, bytes);
  if (const auto ahead = FindReadAhead(path)) {
    return *ahead ? std::optional((*ahead)->substr(0, bytes)) : std::nullopt;
  }
  const std::optional<fs::path> file = Locate(path);
  return file ? ReadFileStart(*file, bytes) : std::nullopt;
}

std::optional<size_t> AssetStore::SizeOf(std::string_view path) const {
  const std::shared_lock lock(_mountsLock);
  if (const std::string* mounted = FindMounted(path)) return mounted->size();
  if (const auto ahead = FindReadAhead(path)) {
    return *ahead ? std::optional((*ahead)->size()) : std::nullopt;
  }
  const std::optional<fs::path> file = Locate(path);
  std::error_code error;
  // The overload with an error code reports a missing file without throwing. The 0 is a mere
  // filler, as the next check turns a refused path into nullopt.
  const auto size = file ? fs::file_size(*file, error) : 0;
  if (!file || error) return std::nullopt;
  return size;
}

bool AssetStore::Exists(std::string_view path) const {
  const std::shared_lock lock(_mountsLock);
  if (FindMounted(path)) return true;
  if (const auto ahead = FindReadAhead(path)) return *ahead != nullptr;
  const std::optional<fs::path> file = Locate(path);
  return file && FileExists(*file);
}

namespace {

// The names directly inside the folder that `prefix` ends with, of the paths that begin with it.
template <class Files>
void AddNamesInside(const std::string& prefix, const Files& files, std::set<std::string>& names) {
  // Sorted keys put the paths that share a prefix side by side, so the walk starts at the first
  // and stops at the first that differs.
  for (auto file = files.lower_bound(prefix); file != files.end(); ++file) {
    const std::string& path = file->first;
    if (!path.starts_with(prefix)) break;
    // With the prefix "sounds/", "sounds/ui/tap.ogg" gives "ui" and "sounds/win.ogg" gives
    // "win.ogg": without a further slash, find returns npos and the count reaches past the end,
    // which substr allows. The set merges repeated folder names.
    names.insert(path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size()));
  }
}

}  // namespace

std::vector<std::string> AssetStore::List(std::string_view folder) const {
  const std::optional<fs::path> location = Locate(folder);
  if (!location) return {};
  const std::string prefix = std::string(folder) + '/';
  std::set<std::string> names;
  const std::shared_lock lock(_mountsLock);
  if (IsReadAhead(folder)) {
    AddNamesInside(prefix, _readAhead, names);
  } else {
    // A folder that is not on the disk yields an empty iterator instead of an exception, so names
    // from the mounts can still be listed.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(*location, missing)) {
      names.insert(entry.path().filename());
    }
  }
  for (const auto& [name, files] : _mounts)
    AddNamesInside(prefix, files, names);
  return {names.begin(), names.end()};
}

void AssetStore::ReadAhead(std::string_view folder) {
  const std::optional<fs::path> location = Locate(folder);
  if (!location) return;
  std::error_code error;
  // Files that were read stay in memory even if others fail. Just a whole folder is recorded in
  // _foldersReadAhead, since that record lets FindReadAhead declare a file absent.
  bool isWhole = true;
  for (auto entry = fs::recursive_directory_iterator(*location, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (!entry->is_regular_file(error)) continue;
    auto bytes = ReadFile(entry->path());
    isWhole &= bytes.has_value();
    if (!bytes) continue;
    // Keys are built from the folder's name as callers write it, not from its place on the disk,
    // which may be under _shippedDir. For "sounds", the file ui/tap.ogg is kept as
    // "sounds/ui/tap.ogg", with forward slashes on all platforms.
    const std::string relative = entry->path().lexically_relative(*location).generic_string();
    _readAhead.insert_or_assign(std::string(folder) + '/' + relative, std::move(*bytes));
  }
  // Where something could not be read, the disk still answers for what was left out.
  if (isWhole && !error) _foldersReadAhead.emplace_back(folder);
}

void AssetStore::Mount(std::string name, FileMap files) {
  const std::unique_lock lock(_mountsLock);
  // A name mounted again loses its old place and goes to the front, where FindMounted looks first.
  // The revision then rises by 2, against 1 for a new name.
  RemoveMount(name);
  _mounts.emplace(_mounts.begin(), std::move(name), std::move(files));
  ++_revision;
}

void AssetStore::Unmount(std::string_view name) {
  const std::unique_lock lock(_mountsLock);
  RemoveMount(name);
}

int AssetStore::Revision() const {
  const std::shared_lock lock(_mountsLock);
  return _revision;
}

// Takes no lock itself: the callers hold it exclusively, and locking the mutex again on the same
// thread is not allowed. An unknown name leaves the revision as it was.
void AssetStore::RemoveMount(std::string_view name) {
  if (std::erase_if(_mounts, [name](const auto& mount) { return mount.first == name; }))
    ++_revision;
}

bool AssetStore::IsMounted(std::string_view name) const {
  const std::shared_lock lock(_mountsLock);
  return std::ranges::any_of(_mounts, [name](const auto& mount) { return mount.first == name; });
}

const std::string* AssetStore::FindMounted(std::string_view path) const {
  const std::string key(path);
  for (const auto& [name, files] : _mounts) {
    if (const auto file = files.find(key); file != files.end()) return &file->second;
  }
  return nullptr;
}

std::optional<const std::string*> AssetStore::FindReadAhead(std::string_view path) const {
  if (const auto file = _readAhead.find(path); file != _readAhead.end()) return &file->second;
  const bool isInside = std::ranges::any_of(_foldersReadAhead, [path](const std::string& folder) {
    // The slash check keeps "pictures" from covering "pictures2/a.png".
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
  });
  // A path that is not plain is left to Locate, which refuses it.
  if (isInside && IsPlainRelativePath(path)) return nullptr;
  return std::nullopt;
}

bool AssetStore::IsReadAhead(std::string_view folder) const {
  return std::ranges::any_of(_foldersReadAhead, [folder](const std::string& ahead) {
    return folder.starts_with(ahead) &&
           (folder.size() == ahead.size() || folder[ahead.size()] == '/');
  });
}

std::optional<fs::path> AssetStore::Locate(std::string_view path) const {
  if (!IsPlainRelativePath(path)) return std::nullopt;
  const fs::path relative(path);
  // The whole first component is compared, so "database/a" stays under the root. With a shipped
  // folder, "data/levels/1" becomes levels/1 inside that folder.
  if (_shippedDir.empty() || *relative.begin() != "data") return _root / relative;
  return _shippedDir / relative.lexically_relative("data");
}

}  // namespace mm
