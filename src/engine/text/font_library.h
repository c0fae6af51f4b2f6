#pragma once

#include <SDL_ttf.h>

#include "platform/shared_library.h"

namespace mm {

// SDL_ttf, opened on first use, or ahead while the window opens, rather than linked: with the
// glyph rasteriser, the text shaper and the libraries beneath them (the general utility library
// among them, whose constructors run as it loads), loading it cost every launch 1 to 2 ms before
// `main`.
struct FontLibrary : LibraryFunctions {
  LibraryFunction<decltype(&TTF_Init)> init{*this, "TTF_Init"};
  LibraryFunction<decltype(&TTF_Quit)> quit{*this, "TTF_Quit"};
  LibraryFunction<decltype(&TTF_OpenFont)> openFont{*this, "TTF_OpenFont"};
  LibraryFunction<decltype(&TTF_CloseFont)> closeFont{*this, "TTF_CloseFont"};
  LibraryFunction<decltype(&TTF_SetFontHinting)> setFontHinting{*this, "TTF_SetFontHinting"};
  LibraryFunction<decltype(&TTF_SetFontSize)> setFontSize{*this, "TTF_SetFontSize"};
  LibraryFunction<decltype(&TTF_SetFontOutline)> setFontOutline{*this, "TTF_SetFontOutline"};
  LibraryFunction<decltype(&TTF_FontAscent)> fontAscent{*this, "TTF_FontAscent"};
  LibraryFunction<decltype(&TTF_GlyphMetrics32)> glyphMetrics32{*this, "TTF_GlyphMetrics32"};
  LibraryFunction<decltype(&TTF_GlyphIsProvided32)> glyphIsProvided32{*this,
                                                                      "TTF_GlyphIsProvided32"};
  LibraryFunction<decltype(&TTF_RenderGlyph32_Blended)> renderGlyph32Blended{
      *this, "TTF_RenderGlyph32_Blended"};
  LibraryFunction<decltype(&TTF_RenderUTF8_Blended)> renderUtf8Blended{*this,
                                                                       "TTF_RenderUTF8_Blended"};
};

// Opens the library the first time, from any thread. Throws std::runtime_error when it cannot be
// opened or lacks a function.
inline const FontLibrary& Ttf() {
  // The name under which every SDL_ttf 2 is installed.
  return OpenFunctionsOnce<FontLibrary>("libSDL2_ttf-2.0.so.0", "The font library");
}

}  // namespace mm
