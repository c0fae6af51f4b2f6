#include "platform/download_cache.h"

namespace mm {

void MakeResourcesFolder(const std::filesystem::path& dataDir) {
  std::error_code ignored;
  std::filesystem::create_directories(dataDir / kResourcesFolder, ignored);
}

void FreeDownloads(const std::filesystem::path& dataDir) {
  for (const char* folder : {kImagesFolder, kResourcesFolder, kUncachedFolder, kIncomingFolder}) {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir / folder, ignored);
  }
}

bool IsShortOfSpace(const std::filesystem::path& dataDir, uintmax_t room) {
  std::error_code error;
  const auto space = std::filesystem::space(dataDir, error);
  return !error && space.available < room;
}

}  // namespace mm
