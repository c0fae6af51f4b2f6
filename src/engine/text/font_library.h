#pragma once

#include <SDL_ttf.h>

#include "platform/shared_library.h"

namespace mm {

// SDL_ttf, opened on first use, or ahead while the window opens, rather than linked: with the
// glyph rasteriser, the text shaper and the libraries beneath them (the general utility library
// among them, whose constructors run as it loads), loading it cost every launch 1 to 2 ms before
// `main`.
struct FontLibrary : LibraryFunctions {
  decltype(&TTF_Init) init = nullptr;
  decltype(&TTF_Quit) quit = nullptr;
  decltype(&TTF_OpenFont) openFont = nullptr;
  decltype(&TTF_CloseFont) closeFont = nullptr;
  decltype(&TTF_SetFontHinting) setFontHinting = nullptr;
  decltype(&TTF_SetFontSize) setFontSize = nullptr;
  decltype(&TTF_SetFontOutline) setFontOutline = nullptr;
  decltype(&TTF_FontAscent) fontAscent = nullptr;
  decltype(&TTF_GlyphMetrics32) glyphMetrics32 = nullptr;
  decltype(&TTF_GlyphIsProvided32) glyphIsProvided32 = nullptr;
  decltype(&TTF_RenderGlyph32_Blended) renderGlyph32Blended = nullptr;
  decltype(&TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;
};

// Opens the library the first time, from any thread. Throws std::runtime_error when it cannot be
// opened or lacks a function.
const FontLibrary& Ttf();

}  // namespace mm
