#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/pictures/picture_source.h"

namespace mm {

// Changes a raster's pixels where they lie, on whatever thread makes the raster.
using PixelChange = std::function<void(Bitmap&)>;

// A picture whose every raster is one of `original`'s, changed by `change` once it is made. `key`
// names the change: the rasters are kept on disk under the original's identity and the key.
std::shared_ptr<PictureSource> ChangedPicture(std::shared_ptr<const PictureSource> original,
                                              const std::string& key, PixelChange change);

}  // namespace mm
