#include "engine/pictures/image_library.h"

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

}  // namespace

const ImageLibrary& Images() {
  static const ImageLibrary images = OpenFunctions(kLibraryName, "The picture library", Bind);
  return images;
}

}  // namespace mm
