#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/pictures/bitmap.h"

namespace mm {

class Fonts;

// The slow part of making a raster, which may run on any thread: it keeps what it needs alive.
using RasterJob = std::function<Bitmap()>;

// Something that can be rasterised at any scale: an SVG document, an emoji or a decoded file.
class PictureSource : public std::enable_shared_from_this<PictureSource> {
 public:
  virtual ~PictureSource() = default;

  // Does on this thread what needs the fonts, which only the main thread may use, and leaves the
  // rest to the job.
  virtual RasterJob Prepare(float pixelsPerUnit) const = 0;
  Bitmap Rasterize(float pixelsPerUnit) const { return Prepare(pixelsPerUnit)(); }

  Vec2 naturalSize{0};
  std::optional<Insets> slices;
  // Whether more pixels than its natural size would add nothing, as for a glow or a photo.
  bool isSoft = false;
};

// Each returns null when what it is given is no picture.
std::shared_ptr<PictureSource> SvgPicture(std::string document, Fonts& fonts);
std::shared_ptr<PictureSource> EmojiPicture(std::string emoji, Fonts& fonts);
std::shared_ptr<PictureSource> EncodedPicture(std::string pngOrJpeg);

}  // namespace mm
