/*
 * Wraps a picture source so that each raster passes through a pixel change once made, while size,
 * slices and flags are taken over from the original at construction.
 */
#include "engine/pictures/changed_picture.h"

namespace mm {
namespace {

class ChangedSource : public PictureSource {
 public:
  ChangedSource(std::shared_ptr<const PictureSource> original, const std::string& key,
                PixelChange change)
      : _original(std::move(original)), _change(std::move(change)) {
    naturalSize = _original->naturalSize;
    slices = _original->slices;
    isSoft = _original->isSoft;
    needsFonts = _original->needsFonts;
    // An original without an identity leaves this one without, so its rasters are not kept on disk
    // under the key alone.
    if (!_original->Identity().empty()) _identity = std::string(_original->Identity()) + '\n' + key;
  }

  RasterJob Prepare(float pixelsPerUnit) const override {
    // The job holds its own copies of the original's job and the change, so it does not depend on
    // this object's lifetime.
    return [job = _original->Prepare(pixelsPerUnit), change = _change] {
      Bitmap bitmap = job();
      change(bitmap);
      return bitmap;
    };
  }
  std::string_view Identity() const override { return _identity; }

 private:
  std::shared_ptr<const PictureSource> _original;
  PixelChange _change;
  std::string _identity;
};

}  // namespace

std::shared_ptr<PictureSource> ChangedPicture(std::shared_ptr<const PictureSource> original,
                                              const std::string& key, PixelChange change) {
  return std::make_shared<ChangedSource>(std::move(original), key, std::move(change));
}

}  // namespace mm
