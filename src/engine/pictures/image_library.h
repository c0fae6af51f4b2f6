#pragma once

#include <SDL_image.h>

#include "platform/shared_library.h"

namespace mm {

// SDL_image, opened on first use, or ahead while the window opens, rather than linked: with the
// TIFF and WebP readers and the compression libraries beneath them, none of which the game reads,
// loading it cost every launch about 2 ms before `main`.
struct ImageLibrary : LibraryFunctions {
  decltype(&IMG_isPNG) isPng = nullptr;
  decltype(&IMG_isJPG) isJpg = nullptr;
  decltype(&IMG_LoadPNG_RW) loadPng = nullptr;
  decltype(&IMG_LoadJPG_RW) loadJpg = nullptr;
  decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg = nullptr;
  decltype(&IMG_SavePNG_RW) savePng = nullptr;
  decltype(&IMG_SaveJPG_RW) saveJpg = nullptr;
};

// Opens the library the first time, from any thread. Throws std::runtime_error when it cannot be
// opened or lacks a function.
const ImageLibrary& Images();

}  // namespace mm
