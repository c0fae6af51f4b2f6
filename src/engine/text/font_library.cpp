/*
 * Binds the SDL_ttf functions at run time, by handing the library's name and Bind to
 * OpenFunctionsOnce, whose table Ttf returns.
 */
#include "engine/text/font_library.h"

#include <string>

namespace mm {
namespace {

// The name under which every SDL_ttf 2 is installed.
constexpr char kLibraryName[] = "libSDL2_ttf-2.0.so.0";

// Pairs each exported name with the member that receives its address. The names are plain strings,
// so a misspelt one shows up only when the library is searched, not when this is built. The result
// is that of FindAll, which also gets `error` to fill.
bool Bind(const SharedLibrary& library, FontLibrary& fonts, std::string& error) {
  return library.FindAll(error, NamedFunction{"TTF_Init", fonts.init},
                         NamedFunction{"TTF_Quit", fonts.quit},
                         NamedFunction{"TTF_OpenFont", fonts.openFont},
                         NamedFunction{"TTF_CloseFont", fonts.closeFont},
                         NamedFunction{"TTF_SetFontHinting", fonts.setFontHinting},
                         NamedFunction{"TTF_SetFontSize", fonts.setFontSize},
                         NamedFunction{"TTF_SetFontOutline", fonts.setFontOutline},
                         NamedFunction{"TTF_FontAscent", fonts.fontAscent},
                         NamedFunction{"TTF_GlyphMetrics32", fonts.glyphMetrics32},
                         NamedFunction{"TTF_GlyphIsProvided32", fonts.glyphIsProvided32},
                         NamedFunction{"TTF_RenderGlyph32_Blended", fonts.renderGlyph32Blended},
                         NamedFunction{"TTF_RenderUTF8_Blended", fonts.renderUtf8Blended});
}

}  // namespace

const FontLibrary& Ttf() { return OpenFunctionsOnce(kLibraryName, "The font library", Bind); }

}  // namespace mm
