#include "platform/download_cache.h"

namespace mm {

void MakeResourcesFolder(const std::filesystem::path& dataDir) {
  std::error_code ignored;
  std::filesystem::create_directories(dataDir / kResourcesFolder, ignored);
}

void ReadyDownloadFolders(const std::filesystem::path& dataDir) {
  MakeResourcesFolder(dataDir);
  std::error_code ignored;
  // Made at the first file moved into each, in the frame of its answer, where making the bundles'
  // took a first launch's fifth frame 0.1 to 0.2 ms; and an art file can be moved into its place
  // ahead of its answer only where its folder is there.
  for (const char* folder : {kImagesFolder, kBundlesFolder}) {
    std::filesystem::create_directories(dataDir / folder, ignored);
  }
  std::filesystem::remove_all(dataDir / kUncachedFolder, ignored);
  // Left by a run that ended with downloads under way. One still under way here is written again
  // as its answer is handed back.
  std::filesystem::remove_all(dataDir / kIncomingFolder, ignored);
}

void FreeDownloads(const std::filesystem::path& dataDir) {
  for (const char* folder : {kImagesFolder, kResourcesFolder, kUncachedFolder, kIncomingFolder}) {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir / folder, ignored);
  }
}

std::vector<std::filesystem::path> CacheFolders(const std::filesystem::path& dataDir) {
  return {dataDir / kImagesFolder, dataDir / kResourcesFolder, dataDir / kUncachedFolder};
}

bool IsShortOfSpace(const std::filesystem::path& dataDir, uintmax_t room) {
  std::error_code error;
  const auto space = std::filesystem::space(dataDir, error);
  return !error && space.available < room;
}

}  // namespace mm
