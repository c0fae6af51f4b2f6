#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/object.h"
#include "platform/files.h"

namespace mm {

// The bytes that the downloads' cache holds, counted on the thread that makes the app once their
// folders are readied: the downloader counted them at its first save, which took 0.1 to 0.2 ms of
// the frame of a first launch's first art answer. Only the downloader adds to those folders, and
// it is made after the app, so the count is the one that it would have made before its first
// save; it takes the count as it is made. The names in the art's folder are read beside it, which
// took the downloader 0.1 to 0.2 ms as it was made for a player with some eighty art files.
class CacheCountedAhead : public Object {
 public:
  CacheCountedAhead(uintmax_t bytes, std::optional<FileNames> artNames)
      : _bytes(bytes), _artNames(std::move(artNames)) {}

  // Counts the cache of the downloads in `dataDir`. Touches nothing but what it reads.
  static uintmax_t Count(const std::filesystem::path& dataDir);
  // The names in the art's folder of `dataDir` (`NamesIn`).
  static std::optional<FileNames> ArtNames(const std::filesystem::path& dataDir);

  uintmax_t Bytes() const { return _bytes; }
  std::optional<FileNames> TakeArtNames() { return std::move(_artNames); }

 private:
  uintmax_t _bytes;
  std::optional<FileNames> _artNames;
};

}  // namespace mm
