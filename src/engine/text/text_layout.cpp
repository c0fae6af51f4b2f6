#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/fonts.h"

namespace mm {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95f;
// A word too long for its line shrinks the text this far before it is broken up instead.
constexpr float kScaleToBreakWords = 0.6f;
constexpr float kSmallestScale = 0.1f;

struct TextLine {
  size_t begin = 0, end = 0;
  float width = 0, fontSize = 0;
};

// Works at the text's full size: a shrunken text is a full-size one in a larger box.
class LineBreaker {
 public:
  LineBreaker(const StyledText& text, Fonts& fonts) : _text(text) {
    for (const TextCharacter& character : text.characters) {
      const TextStyle& style = text.runs[character.run].style;
      const float advance = !character.picture.empty() ? TextLayout::kPictureSize
                            : character.letter == '\n'
                                ? 0
                                : fonts.Advance(style.typeface, character.letter);
      _advances.push_back(advance * style.size);
    }
  }

  // A line ends at a space, or after a slash inside an address ("apps/details", not "1/2").
  std::vector<TextLine> Break(float maxWidth, bool breaksWords) const {
    std::vector<TextLine> lines;
    size_t begin = 0, lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < _advances.size(); ++i) {
      const char32_t letter = _text.characters[i].letter;
      if (letter == ' ') lastBreak = i;
      width += _advances[i];
      const bool overflows = width > maxWidth && letter != ' ' && i > begin;
      if (letter != '\n' && !(overflows && (lastBreak > begin || breaksWords))) {
        if (BreaksAfterSlash(i)) lastBreak = i;
        continue;
      }
      const size_t next = letter == '\n' ? i + 1 : lastBreak > begin ? lastBreak + 1 : i;
      lines.push_back(Measure(begin, next));
      begin = next;
      i = next - 1;
      width = 0;
    }
    lines.push_back(Measure(begin, _advances.size()));
    return lines;
  }

  float Advance(size_t character) const { return _advances[character]; }

 private:
  // Not inside "//" either, which would leave a lone "https://" on a line.
  bool BreaksAfterSlash(size_t i) const {
    const auto& characters = _text.characters;
    if (characters[i].letter != '/' || i == 0 || i + 1 >= characters.size()) return false;
    const char32_t before = characters[i - 1].letter, after = characters[i + 1].letter;
    const bool isDigit = after >= '0' && after <= '9';
    return before != '/' && after != '/' && after != ' ' && !isDigit;
  }

  TextLine Measure(size_t begin, size_t end) const {
    TextLine line{begin, end};
    float width = 0;
    for (size_t i = begin; i < end; ++i) {
      const TextCharacter& character = _text.characters[i];
      width += _advances[i];
      if (character.letter != ' ' && character.letter != '\n') line.width = width;
      line.fontSize = std::max(line.fontSize, _text.runs[character.run].style.size);
    }
    if (begin == end) line.fontSize = _text.runs.front().style.size;
    return line;
  }

  const StyledText& _text;
  std::vector<float> _advances;
};

Vec2 BlockSize(const std::vector<TextLine>& lines, float lineSpacing) {
  Vec2 size(0);
  for (const TextLine& line : lines)
    size = {std::max(size.x, line.width), size.y + line.fontSize * lineSpacing};
  return size;
}

void PlaceLines(TextLayout& layout, const LineBreaker& breaker,
                const std::vector<TextLine>& lines) {
  const TextStyle& style = layout.text.runs.front().style;
  const Vec2 block = BlockSize(lines, style.lineSpacing);
  layout.size = block * layout.scale;
  layout.placed.resize(layout.text.characters.size());
  float top = 0;
  for (const TextLine& line : lines) {
    // Capitals and digits stand in the middle of their line, which is what looks centred.
    Vec2 pen((block.x - line.width) * static_cast<float>(style.align) / 2,
             top - line.fontSize * (style.lineSpacing + Fonts::kCapHeight) / 2);
    for (size_t i = line.begin; i < line.end; ++i) {
      layout.placed[i].pen = pen * layout.scale;
      pen.x += breaker.Advance(i);
    }
    top -= line.fontSize * style.lineSpacing;
  }
}

}  // namespace

TextLayout LayOutText(StyledText text, Fonts& fonts, Vec2 box, bool wrap) {
  // Rounding must not make a text too large for a box that was measured from it.
  constexpr float kSlack = 1.0001f;
  const Vec2 room(box.x > 0 ? box.x * kSlack : kUnlimited, box.y > 0 ? box.y * kSlack : kUnlimited);
  TextLayout layout{std::move(text)};
  const LineBreaker breaker(layout.text, fonts);
  const float lineSpacing = layout.text.runs.front().style.lineSpacing;
  while (true) {
    const auto lines =
        breaker.Break(wrap ? room.x / layout.scale : kUnlimited, layout.scale < kScaleToBreakWords);
    const Vec2 fit = room / glm::max(BlockSize(lines, lineSpacing), Vec2(1e-6f));
    const float fittingScale = std::min(fit.x, fit.y);
    if (fittingScale >= layout.scale || !wrap || layout.scale < kSmallestScale) {
      layout.scale = std::min(layout.scale, fittingScale);
      PlaceLines(layout, breaker, lines);
      return layout;
    }
    layout.scale *= kShrinkStep;
  }
}

}  // namespace mm
