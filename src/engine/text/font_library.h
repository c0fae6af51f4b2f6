#pragma once

#include <SDL_ttf.h>

#include "platform/shared_library.h"

namespace mm {

// SDL_ttf, opened on first use, or ahead while the window opens, rather than linked: with the
// glyph rasteriser, the text shaper and the libraries beneath them (the general utility library
// among them, whose constructors run as it loads), loading it cost every launch 1 to 2 ms before
// `main`.
struct FontLibrary : LibraryFunctions {
  // The name under which every SDL_ttf 2 is installed.
  static constexpr LibraryFile kFile{"libSDL2_ttf-2.0.so.0", "The font library"};

  MM_LIBRARY_FUNCTION(init, TTF_Init);
  MM_LIBRARY_FUNCTION(quit, TTF_Quit);
  MM_LIBRARY_FUNCTION(openFont, TTF_OpenFont);
  MM_LIBRARY_FUNCTION(closeFont, TTF_CloseFont);
  MM_LIBRARY_FUNCTION(setFontHinting, TTF_SetFontHinting);
  MM_LIBRARY_FUNCTION(setFontSize, TTF_SetFontSize);
  MM_LIBRARY_FUNCTION(setFontOutline, TTF_SetFontOutline);
  MM_LIBRARY_FUNCTION(fontAscent, TTF_FontAscent);
  MM_LIBRARY_FUNCTION(glyphMetrics32, TTF_GlyphMetrics32);
  MM_LIBRARY_FUNCTION(glyphIsProvided32, TTF_GlyphIsProvided32);
  MM_LIBRARY_FUNCTION(renderGlyph32Blended, TTF_RenderGlyph32_Blended);
  MM_LIBRARY_FUNCTION(renderUtf8Blended, TTF_RenderUTF8_Blended);
};

}  // namespace mm
