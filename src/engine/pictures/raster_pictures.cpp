#include <functional>

#include "engine/pictures/picture_source.h"
#include "engine/text/fonts.h"

namespace mm {
namespace {

// Decodes again for each size: that is rare, and keeps no full-size copy in memory.
class RasterSource : public PictureSource {
 public:
  RasterSource(Vec2 size, std::function<Bitmap()> decode) : _decode(std::move(decode)) {
    naturalSize = size;
    isSoft = true;
  }

  Bitmap Rasterize(float pixelsPerUnit) const override {
    return _decode().Resized(Vec2i(glm::round(naturalSize * pixelsPerUnit)));
  }

 private:
  std::function<Bitmap()> _decode;
};

}  // namespace

std::shared_ptr<PictureSource> EmojiPicture(std::string emoji, Fonts& fonts) {
  if (!fonts.HasEmoji(emoji)) return nullptr;
  return std::make_shared<RasterSource>(Fonts::kEmojiSize,
                                        [emoji, &fonts] { return fonts.Emoji(emoji); });
}

std::shared_ptr<PictureSource> EncodedPicture(std::string pngOrJpeg) {
  const Bitmap trial = Bitmap::Decode(pngOrJpeg);
  if (trial.IsEmpty()) return nullptr;
  return std::make_shared<RasterSource>(
      trial.size, [bytes = std::move(pngOrJpeg)] { return Bitmap::Decode(bytes); });
}

}  // namespace mm
