/*
 * Holds a text's content and style and lays it out when something first needs the result. A change
 * drops the one layout kept and reports that the size may differ; measuring and drawing then share
 * the next one as long as the box stays the same.
 */
#include "engine/text/text.h"

#include "engine/core/app.h"
#include "engine/text/text_layout.h"

namespace mm {

Text::Text(std::string text, TextStyle style) : _text(std::move(text)), _style(style) {
  SetColor(style.color);
}

// Defined here, where TextLayout is complete, as the unique_ptr to it needs that.
Text::~Text() = default;

void Text::SetText(std::string text) {
  // The same string still counts as a change when it was markup before, since its tags now have to
  // be printed.
  if (text == _text && !_rich) return;
  _text = std::move(text);
  _rich = false;
  Invalidate();
}

void Text::SetRichText(std::string markup) {
  if (markup == _text && _rich) return;
  _text = std::move(markup);
  _rich = true;
  Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
  _style = style;
  // Drawing fills with the node's colour unless markup gave one, so the node has to learn the
  // style's.
  SetColor(style.color);
  Invalidate();
}

void Text::SetFontSize(float size) {
  _style.size = size;
  Invalidate();
}

void Text::DefineMaterial(const std::string& name, const TextStyle& style) {
  _materials[name] = style;
  Invalidate();
}

void Text::SetSpriteList(std::vector<Sprite> sprites) {
  _sprites = std::move(sprites);
  Invalidate();
}

void Text::Invalidate() {
  // Ends the life of a reference that LaidOut gave out, and lets go of the glyphs held in the
  // layout.
  _layout.reset();
  SizeChanged();
}

TextLayout Text::LayOut(Vec2 box, bool wrap) const {
  const MarkupLibrary library{_materials, _sprites};
  return LayOutText(StyleText(_text, _style, _rich ? &library : nullptr), Application().Typefaces(),
                    box, wrap);
}

TextLayout& Text::LaidOut(Vec2 box) const {
  if (!_layout || _layoutBox != box)
    _layout = std::make_unique<TextLayout>(LayOut(box, _style.wrap));
  _layoutBox = box;
  return *_layout;
}

int Text::CharacterCount() const { return LaidOut(RequestedSize()).placed.size(); }

// Goes past the kept layout, so that measuring at another width does not throw out the one being
// drawn.
Vec2 Text::PreferredSize(float maxWidth) const { return LayOut({maxWidth, 0}, true).size; }

std::string Text::ShownText() const { return _rich ? LaidOut(RequestedSize()).text.plain : _text; }

Vec2 Text::ResolveSize(Vec2 requested) const {
  if (requested.x > 0 && requested.y > 0) return requested;
  // Uses the box that drawing uses, so the layout is made once.
  const Vec2 size = LaidOut(RequestedSize()).size;
  return {requested.x > 0 ? requested.x : size.x, requested.y > 0 ? requested.y : size.y};
}

}  // namespace mm
