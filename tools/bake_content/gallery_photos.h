#pragma once

#include <filesystem>

namespace mm {

class PictureFinder;

// Renders each picture of `photos` as a large JPEG in `out`, the photos that the stand-in
// gallery offers, so that picking one goes through what a phone's photo does: a JPEG to decode
// and scale down.
void BakeGalleryPhotos(PictureFinder& finder, const std::filesystem::path& photos,
                       const std::filesystem::path& out);

}  // namespace mm
