#include "platform/download_cache.h"

#include <cstdint>

namespace mm {
namespace {

// Room enough for many commits of the saved game and of the stand-in's database.
constexpr uintmax_t kRoomForTheSave = uintmax_t{8} << 20;

}  // namespace

void FreeDownloads(const std::filesystem::path& dataDir) {
  for (const char* folder : {kImagesFolder, kResourcesFolder, kUncachedFolder}) {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir / folder, ignored);
  }
}

bool IsShortOfSpace(const std::filesystem::path& dataDir) {
  std::error_code error;
  const auto space = std::filesystem::space(dataDir, error);
  return !error && space.available < kRoomForTheSave;
}

}  // namespace mm
