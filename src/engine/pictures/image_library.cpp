/*
 * Opens SDL_image by its library name and hands out a table of its functions.
 */
#include "engine/pictures/image_library.h"

#include <string>

namespace mm {
namespace {

// The name under which every SDL_image 2 is installed.
constexpr char kLibraryName[] = "libSDL2_image-2.0.so.0";

// Pairs each exported symbol with the field that is to hold its address, and passes on the result
// of looking them all up.
bool Bind(const SharedLibrary& library, ImageLibrary& images, std::string& error) {
  return library.FindAll(error, NamedFunction{"IMG_isPNG", images.isPng},
                         NamedFunction{"IMG_isJPG", images.isJpg},
                         NamedFunction{"IMG_LoadPNG_RW", images.loadPng},
                         NamedFunction{"IMG_LoadJPG_RW", images.loadJpg},
                         NamedFunction{"IMG_LoadSizedSVG_RW", images.loadSizedSvg},
                         NamedFunction{"IMG_SavePNG_RW", images.savePng},
                         NamedFunction{"IMG_SaveJPG_RW", images.saveJpg});
}

}  // namespace

// `Bind` goes along as the callback that fills the table.
const ImageLibrary& Images() {
  return OpenFunctionsOnce(kLibraryName, "The picture library", Bind);
}

}  // namespace mm
