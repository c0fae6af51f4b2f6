#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace mm {

enum class Typeface { Black, Bold };
enum class Align { Start, Center, End };

struct TextStyle {
  Typeface typeface = Typeface::Black;
  float size = 48;
  Color color = kWhite;
  // Makes the fill a gradient from `color` at the top to this.
  std::optional<Color> bottomColor;
  // The outline's thickness and the shadow's drop are fractions of the size.
  float outline = 0;
  Color outlineColor = kBlack;
  float shadow = 0;
  Color shadowColor = kBlack;
  Align align = Align::Center;
  // `Start` is the top.
  Align verticalAlign = Align::Center;
  // Breaks lines at the node's width. Text that still does not fit its rectangle shrinks.
  bool wrap = false;
  float lineSpacing = 1.22f;

  // Copies with one thing changed: `kit::TitleText(60).Aligned(Align::Start)`.
  TextStyle Colored(Color top, std::optional<Color> bottom = {}) const;
  TextStyle Outlined(Color color) const;
  TextStyle Aligned(Align horizontal, Align vertical = Align::Center) const;
  TextStyle Wrapped() const;
};

}  // namespace mm
