#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace mm {

// A character as the glyph library rasterises it: its typeface, its size step and its outline,
// both in pixels, so that a list holds for one scale of the canvas.
struct GlyphRequest {
  Typeface typeface = Typeface::Black;
  char32_t character = 0;
  int pixels = 0;
  // 0 for the character itself.
  int outlinePixels = 0;

  bool operator==(const GlyphRequest&) const = default;
};

// A list of characters as the glyph library keeps it, and as one is shipped: a line for each, its
// typeface ("black" or "bold"), its size step, its outline and its character's code, apart by
// spaces. Lines of another form are left out.
std::vector<GlyphRequest> ParseGlyphList(std::string_view list);
std::string GlyphListText(const std::vector<GlyphRequest>& asked);

}  // namespace mm
