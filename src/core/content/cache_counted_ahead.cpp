/*
 * Both functions only read and keep no state, so they can run before an object of this class
 * exists.
 */
#include "core/content/cache_counted_ahead.h"

#include "platform/download_cache.h"
#include "platform/files.h"

namespace mm {

uintmax_t CacheCountedAhead::Count(const std::filesystem::path& dataDir) {
  return FolderBytes(CacheFolders(dataDir));
}

std::optional<FileNames> CacheCountedAhead::ArtNames(const std::filesystem::path& dataDir) {
  return NamesIn(dataDir / kResourcesFolder);
}

}  // namespace mm
