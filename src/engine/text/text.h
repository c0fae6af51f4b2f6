#pragma once

#include <map>

#include "engine/draw/picture_library.h"
#include "engine/draw/raster_scale.h"
#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace mm {

struct TextLayout;

// Words, with emoji inline. A side left at 0 follows the text; a side that is set is never
// overrun. `SetColor` recolours the fill.
class Text : public Node {
 public:
  explicit Text(std::string text = {}, TextStyle style = {});
  ~Text() override;

  // Shows the text as it is, so it is safe for what a server or a player wrote.
  void SetText(std::string text);
  void SetNumber(long long number) { SetText(std::to_string(number)); }
  // Obeys <br>, <size=60>, <size=80%>, <color=#FFE45C>, <material=name>, <sprite=index> and
  // <sprite=icons/star>. Stray closing tags are dropped; anything else is printed.
  void SetRichText(std::string markup);
  const std::string& GetText() const { return _text; }

  void SetStyle(const TextStyle& style);
  const TextStyle& Style() const { return _style; }
  void SetFontSize(float size);
  // The fill, outline and shadow that <material=name> switches to.
  void DefineMaterial(const std::string& name, const TextStyle& style);
  // The pictures that <sprite=index> counts in.
  void SetSpriteList(std::vector<Sprite> sprites);

  // Shows only the first characters, laid out as the whole; negative shows all.
  void SetVisibleCharacters(int count) { _visibleCharacters = count; }
  int CharacterCount() const;
  // The room that the text takes at its full size, wrapped at `maxWidth` unless that is 0.
  Vec2 PreferredSize(float maxWidth = 0) const;

  std::string ShownText() const override;
  // Asks for the characters and the pictures with which the text would be drawn at that many
  // pixels per unit, without drawing them or waiting for them (`RastersAhead`).
  void AskForGlyphs(float pixelsPerUnit);

 protected:
  void Draw(Painter& painter) override;
  Vec2 ResolveSize(Vec2 requested) const override;

 private:
  void Invalidate();
  TextLayout& LaidOut(Vec2 box) const;
  TextLayout LayOut(Vec2 box, bool wrap) const;

  std::string _text;
  TextStyle _style;
  std::map<std::string, TextStyle> _materials;
  std::vector<Sprite> _sprites;
  mutable std::unique_ptr<TextLayout> _layout;
  mutable Vec2 _layoutBox{0};
  RasterScale _rasterScale;
  int _visibleCharacters = -1;
  bool _rich = false;
};

}  // namespace mm
