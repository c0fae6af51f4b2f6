#pragma once

#include <SDL_image.h>

#include "platform/shared_library.h"

namespace mm {

// SDL_image, opened on first use, or ahead while the window opens, rather than linked: with the
// TIFF and WebP readers and the compression libraries beneath them, none of which the game reads,
// loading it cost every launch about 2 ms before `main`.
struct ImageLibrary : LibraryFunctions {
  LibraryFunction<decltype(&IMG_isPNG)> isPng{*this, "IMG_isPNG"};
  LibraryFunction<decltype(&IMG_isJPG)> isJpg{*this, "IMG_isJPG"};
  LibraryFunction<decltype(&IMG_LoadPNG_RW)> loadPng{*this, "IMG_LoadPNG_RW"};
  LibraryFunction<decltype(&IMG_LoadJPG_RW)> loadJpg{*this, "IMG_LoadJPG_RW"};
  LibraryFunction<decltype(&IMG_LoadSizedSVG_RW)> loadSizedSvg{*this, "IMG_LoadSizedSVG_RW"};
  LibraryFunction<decltype(&IMG_SavePNG_RW)> savePng{*this, "IMG_SavePNG_RW"};
  LibraryFunction<decltype(&IMG_SaveJPG_RW)> saveJpg{*this, "IMG_SaveJPG_RW"};
};

// Opens the library the first time, from any thread. Throws std::runtime_error when it cannot be
// opened or lacks a function.
inline const ImageLibrary& Images() {
  // The name under which every SDL_image 2 is installed.
  return OpenFunctionsOnce<ImageLibrary>("libSDL2_image-2.0.so.0", "The picture library");
}

}  // namespace mm
