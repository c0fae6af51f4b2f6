#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/pictures/bitmap.h"

namespace mm {

class Fonts;

// Something that can be rasterised at any scale: an SVG document, an emoji or a decoded file.
class PictureSource {
 public:
  virtual ~PictureSource() = default;

  virtual Bitmap Rasterize(float pixelsPerUnit) const = 0;

  Vec2 naturalSize{0};
  std::optional<Insets> slices;
  // Whether more pixels than its natural size would add nothing, as for a glow or a photo.
  bool isSoft = false;
  // Whether `Rasterize` may run on another thread, which it may not when it needs the fonts.
  bool isSelfContained = false;
};

// Each returns null when what it is given is no picture.
std::shared_ptr<PictureSource> SvgPicture(std::string document, Fonts& fonts);
std::shared_ptr<PictureSource> EmojiPicture(std::string emoji, Fonts& fonts);
std::shared_ptr<PictureSource> EncodedPicture(std::string pngOrJpeg);

}  // namespace mm
