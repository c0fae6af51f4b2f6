#pragma once

#include <filesystem>

namespace mm {

// The folders of the data folder that hold downloads, which can all be fetched again. The saved
// game comes first: they give way when the disk is full.
inline constexpr char kImagesFolder[] = "images";
inline constexpr char kResourcesFolder[] = "Resources";
// A sprite is a file, so a picture that is not to be cached still needs one until the next start.
inline constexpr char kUncachedFolder[] = "uncached_images";

void FreeDownloads(const std::filesystem::path& dataDir);
// Whether the disk has too little room left to take more downloads.
bool IsShortOfSpace(const std::filesystem::path& dataDir);

}  // namespace mm
