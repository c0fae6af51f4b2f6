#pragma once

#include <string_view>

#include "engine/pictures/bitmap.h"

namespace mm {

// The longest side of a picture picked from the gallery.
inline constexpr int kLargestPickedSide = 1024;

// Files whose extension, in lower case, is "png", "tiff" or "psd" are not taken as avatars.
bool IsRefusedPictureFile(std::string_view path);
// The picture scaled down, keeping its shape, so that neither side exceeds `longest`.
Bitmap FitWithin(const Bitmap& picture, int longest);
// The largest square in the middle of the picture.
Bitmap CentredSquare(const Bitmap& picture);

}  // namespace mm
