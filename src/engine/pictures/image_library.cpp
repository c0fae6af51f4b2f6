#include "engine/pictures/image_library.h"

#include <stdexcept>
#include <string>

namespace mm {
namespace {

// The name under which every SDL_image 2 is installed.
constexpr char kLibraryName[] = "libSDL2_image-2.0.so.0";

bool Bind(ImageLibrary& images, std::string& error) {
  const SharedLibrary& library = *images.library;
  return library.Find("IMG_isPNG", images.isPng, error) &&
         library.Find("IMG_isJPG", images.isJpg, error) &&
         library.Find("IMG_LoadPNG_RW", images.loadPng, error) &&
         library.Find("IMG_LoadJPG_RW", images.loadJpg, error) &&
         library.Find("IMG_LoadSizedSVG_RW", images.loadSizedSvg, error) &&
         library.Find("IMG_SavePNG_RW", images.savePng, error) &&
         library.Find("IMG_SaveJPG_RW", images.saveJpg, error);
}

ImageLibrary OpenImages() {
  ImageLibrary images;
  std::string error;
  images.library = SharedLibrary::Open(kLibraryName, "The picture library", error);
  if (!images.library || !Bind(images, error)) throw std::runtime_error(error);
  return images;
}

}  // namespace

const ImageLibrary& Images() {
  static const ImageLibrary images = OpenImages();
  return images;
}

}  // namespace mm
