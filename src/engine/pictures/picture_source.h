#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/pictures/bitmap.h"

namespace mm {

class Fonts;

// The slow part of making a raster, which may run on any thread: it keeps what it needs alive.
using RasterJob = std::function<Bitmap()>;

// Something that can be rasterised at any scale: an SVG document, an emoji or a decoded file.
class PictureSource : public std::enable_shared_from_this<PictureSource> {
 public:
  virtual ~PictureSource() = default;

  // Does on this thread what needs the fonts, which only their own thread may use, and leaves the
  // rest to the job.
  virtual RasterJob Prepare(float pixelsPerUnit) const = 0;
  Bitmap Rasterize(float pixelsPerUnit) const { return Prepare(pixelsPerUnit)(); }
  // The bytes from which the raster at any scale follows, and from nothing else; empty when the
  // fonts take part too. Rasters are kept on disk under this name.
  virtual std::string_view Identity() const { return {}; }

  Vec2 naturalSize{0};
  std::optional<Insets> slices;
  // Whether more pixels than its natural size would add nothing, as for a glow or a photo.
  bool isSoft = false;
  // Whether `Prepare` uses the fonts that it was given, and so must run on their thread.
  bool needsFonts = false;
};

// Each returns null when what it is given is no picture. `fonts` draw the picture's words or emoji;
// the emoji is looked up in `lookup`, on the calling thread.
std::shared_ptr<PictureSource> SvgPicture(std::string document, Fonts& fonts);
std::shared_ptr<PictureSource> EmojiPicture(std::string emoji, Fonts& lookup, Fonts& fonts);
std::shared_ptr<PictureSource> EncodedPicture(std::string pngOrJpeg);

}  // namespace mm
