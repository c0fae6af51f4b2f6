/*
 * Decides which picked files are refused and works out the sizes for shrinking a picture and
 * cutting its middle square.
 */
#include "account/profile/picture_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/strings.h"

namespace mm {
namespace {

constexpr std::array<std::string_view, 3> kRefusedExtensions{"png", "tiff", "psd"};

}  // namespace

// "photo.PNG" gives "png" and is refused; a path without a dot gives an empty extension and is
// accepted.
bool IsRefusedPictureFile(std::string_view path) {
  const size_t dot = path.rfind('.');
  const std::string extension = ToLower(dot == std::string_view::npos ? "" : path.substr(dot + 1));
  return std::ranges::find(kRefusedExtensions, extension) != kRefusedExtensions.end();
}

Bitmap FitWithin(const Bitmap& picture, int longest) {
  const int side = std::max(picture.size.x, picture.size.y);
  if (side <= longest) return picture;
  const float scale = static_cast<float>(longest) / static_cast<float>(side);
  // With a limit of 1024, 4000 by 3000 has the scale 0.256 and becomes 1024 by 768.
  const Vec2i size(std::lround(static_cast<float>(picture.size.x) * scale),
                   std::lround(static_cast<float>(picture.size.y) * scale));
  // The cap keeps float rounding from pushing a side past the limit.
  return picture.Resized(glm::min(size, Vec2i(longest)));
}

Bitmap CentredSquare(const Bitmap& picture) {
  const Vec2i size = picture.size;
  const int side = std::min(size.x, size.y);
  // Half of the surplus is cut from each end of the longer side: 1024 by 768 starts at (128, 0).
  const Vec2i corner =
      size.x > size.y ? Vec2i((size.x - size.y) / 2, 0) : Vec2i(0, (size.y - size.x) / 2);
  return picture.Cropped(corner, Vec2i(side));
}

}  // namespace mm
