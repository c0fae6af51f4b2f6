#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/object.h"

namespace mm {

// The bytes that the downloads' cache holds, counted on the thread that makes the app once their
// folders are readied: the downloader counted them at its first save, which took 0.1 to 0.2 ms of
// the frame of a first launch's first art answer. Only the downloader adds to those folders, and
// it is made after the app, so the count is the one that it would have made before its first
// save; it takes the count as it is made.
class CacheCountedAhead : public Object {
 public:
  explicit CacheCountedAhead(uintmax_t bytes) : _bytes(bytes) {}

  // Counts the cache of the downloads in `dataDir`. Touches nothing but what it reads.
  static uintmax_t Count(const std::filesystem::path& dataDir);

  uintmax_t Bytes() const { return _bytes; }

 private:
  uintmax_t _bytes;
};

}  // namespace mm
