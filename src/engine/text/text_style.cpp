/*
 * Each call copies the style, changes the copy and returns it, so calls can be chained and the
 * style they start from stays as it was.
 */
#include "engine/text/text_style.h"

namespace mm {

TextStyle TextStyle::Colored(Color top, std::optional<Color> bottom) const {
  TextStyle style = *this;
  style.color = top;
  style.bottomColor = bottom;
  return style;
}

TextStyle TextStyle::Outlined(Color newColor) const {
  constexpr float kUsualOutline = 0.11f;
  TextStyle style = *this;
  // A thickness already set is kept; a style with none gets 0.11 of its size, about 5 units at
  // size 48.
  if (outline == 0) style.outline = kUsualOutline;
  style.outlineColor = style.shadowColor = newColor;
  return style;
}

TextStyle TextStyle::Aligned(Align horizontal, Align vertical) const {
  TextStyle style = *this;
  style.align = horizontal;
  style.verticalAlign = vertical;
  return style;
}

TextStyle TextStyle::Wrapped() const {
  TextStyle style = *this;
  style.wrap = true;
  return style;
}

}  // namespace mm
