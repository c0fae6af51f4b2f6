#pragma once

#include <SDL_image.h>

#include "platform/shared_library.h"

namespace mm {

// SDL_image, opened on first use, or ahead while the window opens, rather than linked: with the
// TIFF and WebP readers and the compression libraries beneath them, none of which the game reads,
// loading it cost every launch about 2 ms before `main`.
struct ImageLibrary : LibraryFunctions {
  // The name under which every SDL_image 2 is installed.
  static constexpr LibraryFile kFile{"libSDL2_image-2.0.so.0", "The picture library"};

  MM_LIBRARY_FUNCTION(isPng, IMG_isPNG);
  MM_LIBRARY_FUNCTION(isJpg, IMG_isJPG);
  MM_LIBRARY_FUNCTION(loadPng, IMG_LoadPNG_RW);
  MM_LIBRARY_FUNCTION(loadJpg, IMG_LoadJPG_RW);
  MM_LIBRARY_FUNCTION(loadSizedSvg, IMG_LoadSizedSVG_RW);
  MM_LIBRARY_FUNCTION(savePng, IMG_SavePNG_RW);
  MM_LIBRARY_FUNCTION(saveJpg, IMG_SaveJPG_RW);
};

}  // namespace mm
