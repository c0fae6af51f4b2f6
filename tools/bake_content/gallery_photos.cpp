/*
 * Turns the SVG drawings of one folder into JPEG files of the same name, skipping other files and
 * drawings whose JPEG is up to date. A drawing that cannot be found or written ends the bake with
 * an exception.
 */
#include "tools/bake_content/gallery_photos.h"

#include <stdexcept>

#include "engine/pictures/picture_finder.h"
#include "platform/files.h"

namespace mm {
namespace {

// A 400 x 300 drawing becomes 1600 x 1200 pixels, larger than the picker keeps.
constexpr float kPixelsPerUnit = 4;
constexpr int kJpegQuality = 88;
constexpr char kPhotosRoot[] = "photos/";

}  // namespace

void BakeGalleryPhotos(PictureFinder& finder, const std::filesystem::path& photos,
                       const std::filesystem::path& out) {
  std::filesystem::create_directories(out);
  for (const auto& entry : std::filesystem::directory_iterator(photos)) {
    if (entry.path().extension() != ".svg") continue;
    const std::string name = entry.path().stem().string();
    const std::filesystem::path file = out / (name + ".jpg");
    // File times alone decide, so a new scale or quality takes effect once the old JPEGs are
    // deleted.
    if (FileExists(file) &&
        std::filesystem::last_write_time(file) >= std::filesystem::last_write_time(entry.path())) {
      continue;
    }
    // The finder looks the name up under its own root.
    const auto picture = finder.Find(name, kPhotosRoot);
    if (!picture) throw std::runtime_error(entry.path().string() + " is no picture");
    if (!WriteFileAtomically(file, picture->Rasterize(kPixelsPerUnit).EncodeJpeg(kJpegQuality))) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }
}

}  // namespace mm
