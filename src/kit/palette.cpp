/*
 * Builds the shared text styles in two families: gold is a recoloured title and light a recoloured
 * body, so a change to either base reaches both.
 */
#include "kit/palette.h"

namespace mm::kit {

TextStyle TitleText(float size) {
  return {
      .size = size, .outline = 0.11f, .outlineColor = kInk, .shadow = 0.05f, .shadowColor = kInk};
}

TextStyle GoldText(float size) {
  return TitleText(size).Colored(Color::Hex(0xFFF27A), Color::Hex(0xFFC52E));
}

TextStyle InkText(float size) { return {.size = size, .color = kInk}; }

TextStyle BodyText(float size) {
  return {
      .typeface = Typeface::Bold, .size = size, .color = kInk, .wrap = true, .lineSpacing = 1.3f};
}

TextStyle LightText(float size) { return BodyText(size).Colored(kWhite); }

}  // namespace mm::kit
