#include "engine/pictures/picture_source.h"
#include "engine/text/fonts.h"

namespace mm {
namespace {

// Decodes again for each size: that is rare, and keeps no full-size copy in memory.
class EncodedSource : public PictureSource {
 public:
  explicit EncodedSource(Vec2 size, std::string bytes) : _bytes(std::move(bytes)) {
    naturalSize = size;
    isSoft = true;
  }

  std::string_view Identity() const override { return _bytes; }

  RasterJob Prepare(float pixelsPerUnit) const override {
    return [self = std::static_pointer_cast<const EncodedSource>(shared_from_this()),
            size = Vec2i(glm::round(naturalSize * pixelsPerUnit))] {
      return Bitmap::Decode(self->_bytes).Resized(size);
    };
  }

 private:
  std::string _bytes;
};

// The font draws an emoji at one size only; it is scaled off the main thread.
class EmojiSource : public PictureSource {
 public:
  EmojiSource(std::string emoji, Fonts& fonts) : _emoji(std::move(emoji)), _fonts(fonts) {
    naturalSize = Fonts::kEmojiSize;
    isSoft = true;
    needsFonts = true;
  }

  RasterJob Prepare(float pixelsPerUnit) const override {
    return [cell = _fonts.Emoji(_emoji), size = Vec2i(glm::round(naturalSize * pixelsPerUnit))] {
      return cell.Resized(size);
    };
  }

 private:
  std::string _emoji;
  Fonts& _fonts;
};

}  // namespace

std::shared_ptr<PictureSource> EmojiPicture(std::string emoji, Fonts& lookup, Fonts& fonts) {
  if (!lookup.HasEmoji(emoji)) return nullptr;
  return std::make_shared<EmojiSource>(std::move(emoji), fonts);
}

std::shared_ptr<PictureSource> EncodedPicture(std::string pngOrJpeg) {
  // Decoding a file only to see that it decodes would hold up the screen that shows it.
  std::optional<Vec2i> size = Bitmap::WholePngSize(pngOrJpeg);
  if (!size) {
    const Bitmap trial = Bitmap::Decode(pngOrJpeg);
    if (trial.IsEmpty()) return nullptr;
    size = trial.size;
  }
  return std::make_shared<EncodedSource>(Vec2(*size), std::move(pngOrJpeg));
}

}  // namespace mm
