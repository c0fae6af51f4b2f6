#include <SDL.h>

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/pictures/image_library.h"
#include "engine/pictures/picture_source.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kLargestNaturalSide = 16384;
// The rasteriser's sums overflow near the largest float, and it then reads far outside its own
// buffers. No drawing comes near this: a picture is at most kLargestNaturalSide across.
constexpr double kLargestNumber = 1e18;
// Without an exponent, a number can pass kLargestNumber only with more digits before its point,
// leading zeros aside, than the zeros of 1e18; and it can fall below the smallest only when it is
// longer than this.
constexpr int kMostDigitsBelowLargest = 18;
constexpr size_t kLongestPlainNumber = 300;
// The outline of words, as a fraction of their size.
constexpr float kWordOutline = 0.11f;
// The distance between the baselines of wrapped lines, as a multiple of their size.
constexpr float kWrappedLineHeight = 1.1f;
// Halvings of the width in the search for the narrowest that takes no more lines.
constexpr int kBalancingSteps = 12;
// SDL_image leaks a document in which it finds no size, as when the root is damaged. This goes in
// front of every document, whose own root overrides it.
constexpr char kFallbackRoot[] = R"(<svg width="1" height="1">)";

std::string_view Attribute(std::string_view tag, const std::string& name) {
  for (size_t at = 1; (at = tag.find(name + "=\"", at)) != tag.npos; ++at) {
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    const std::string_view rest = tag.substr(at + name.size() + 2);
    return rest.substr(0, rest.find('"'));
  }
  return {};
}

float Number(std::string_view tag, const std::string& name) {
  return ParseFloat(Attribute(tag, name)).value_or(0);
}

std::string_view TagAt(std::string_view document, size_t start) {
  return document.substr(start, document.find('>', start) - start);
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }

bool StartsNumber(std::string_view document, size_t at) {
  const bool begins = IsDigit(document[at]) || (document[at] == '.' && at + 1 < document.size() &&
                                                IsDigit(document[at + 1]));
  return begins && (at == 0 || !(IsDigit(document[at - 1]) || document[at - 1] == '.'));
}

// Where the digits, point and digits from `at` end, and how many digits come before the point,
// leading zeros aside.
std::pair<size_t, int> ScanMantissa(std::string_view document, size_t at) {
  int integerDigits = 0;
  for (; at < document.size() && IsDigit(document[at]); ++at) {
    if (integerDigits > 0 || document[at] != '0') ++integerDigits;
  }
  if (at < document.size() && document[at] == '.') {
    for (++at; at < document.size() && IsDigit(document[at]); ++at) {
    }
  }
  return {at, integerDigits};
}

bool StartsExponent(std::string_view document, size_t at) {
  if (at >= document.size() || (document[at] != 'e' && document[at] != 'E')) return false;
  if (++at < document.size() && (document[at] == '+' || document[at] == '-')) ++at;
  return at < document.size() && IsDigit(document[at]);
}

// Downloaded pictures may hold any number, as in a gradient's centre. A document holds hundreds of
// numbers, and the main thread looks up the pictures of a screen by the hundred, so only a number
// that could be out of range is converted.
bool HasHugeNumber(std::string_view document) {
  const char* end = document.data() + document.size();
  for (size_t at = 0; at < document.size(); ++at) {
    // The hex digits of a colour, as in "#1E5000", are no number.
    if (document[at] == '#') {
      while (at + 1 < document.size() &&
             std::isxdigit(static_cast<unsigned char>(document[at + 1])))
        ++at;
      continue;
    }
    if (!StartsNumber(document, at)) continue;
    const auto [mantissaEnd, integerDigits] = ScanMantissa(document, at);
    if (integerDigits <= kMostDigitsBelowLargest && mantissaEnd - at <= kLongestPlainNumber &&
        !StartsExponent(document, mantissaEnd)) {
      at = mantissaEnd - 1;
      continue;
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(document.data() + at, end, value);
    if (error == std::errc::result_out_of_range || std::abs(value) > kLargestNumber) return true;
    at = stop - document.data() - 1;
  }
  return false;
}

std::optional<Insets> ReadSlices(std::string_view root) {
  const std::vector<std::string> sides = SplitWords(Attribute(root, "data-slice"));
  if (sides.size() != 4) return std::nullopt;
  const auto side = [&](int i) { return ParseFloat(sides[i]).value_or(0); };
  return Insets{side(0), side(1), side(2), side(3)};
}

// Words drawn over the rasterised document, where the centre of their ink lands.
struct Stamp {
  Bitmap ink;
  Vec2 center;
  Color color;
};

// The rasteriser skips <text> elements, so they are drawn here, centred and on top.
class SvgSource : public PictureSource {
 public:
  SvgSource(std::string document, Fonts& fonts) : _document(std::move(document)), _fonts(fonts) {}

  std::string_view Identity() const override {
    return needsFonts ? std::string_view() : std::string_view(_document);
  }

  RasterJob Prepare(float pixelsPerUnit) const override {
    // A whole number of pixels across keeps the edges of tiles and backdrops opaque.
    const float width = std::max(std::round(naturalSize.x * pixelsPerUnit), 1.f);
    const float scale = width / naturalSize.x;
    const Vec2i size(width, std::max(std::round(naturalSize.y * scale), 1.f));
    std::vector<Stamp> stamps;
    for (size_t at = 0; (at = _document.find("<text", at)) != std::string::npos; ++at) {
      AddText(stamps, size, at, scale);
    }
    return [self = std::static_pointer_cast<const SvgSource>(shared_from_this()), size,
            stamps = std::move(stamps)] { return self->Draw(size, stamps); };
  }

 private:
  Bitmap Draw(Vec2i size, const std::vector<Stamp>& stamps) const {
    SDL_RWops* stream = SDL_RWFromConstMem(_document.data(), _document.size());
    Bitmap bitmap = Bitmap::Take(OpenedOnce<ImageLibrary>().loadSizedSvg(stream, size.x, 0));
    SDL_RWclose(stream);
    if (bitmap.size != size) bitmap = bitmap.Cropped({0, 0}, size);
    for (const Stamp& stamp : stamps) {
      bitmap.Overlay(stamp.ink, Vec2i(glm::round(stamp.center - Vec2(stamp.ink.size) / 2.f)),
                     stamp.color);
    }
    return bitmap;
  }

  void AddText(std::vector<Stamp>& stamps, Vec2i bitmapSize, size_t start, float scale) const {
    const std::string_view tag = TagAt(_document, start);
    const size_t content = std::min(start + tag.size() + 1, _document.size());
    const std::string words = ReplaceAll(
        Trim(_document.substr(content, _document.find('<', content) - content)), "&amp;", "&");
    const float size = Number(tag, "font-size") * scale;
    if (words.empty() || !(size >= 1 && size <= 2 * (bitmapSize.x + bitmapSize.y))) return;
    const Vec2 center = Vec2(Number(tag, "x"), Number(tag, "y")) * scale;
    if (!Rect{{0, 0}, bitmapSize}.Grown(size).Contains(center)) return;
    if (_fonts.HasEmoji(words)) {
      const Vec2i emojiSize(Fonts::kEmojiSize * size / Fonts::kEmojiSize.y);
      stamps.push_back({_fonts.Emoji(words).Resized(emojiSize), center, kWhite});
      return;
    }
    // A "data-width" wraps the words into lines that fit it, centred together on the point.
    const float width = Number(tag, "data-width") * scale;
    const std::vector<std::string> lines =
        width > 0 ? BalancedLines(words, width / size) : std::vector<std::string>{words};
    const float lineHeight = size * kWrappedLineHeight;
    const float firstY = center.y - lineHeight * static_cast<float>(lines.size() - 1) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
      StampWords(stamps, tag, lines[i], size, {center.x, firstY + lineHeight * i});
    }
  }

  void StampWords(std::vector<Stamp>& stamps, std::string_view tag, const std::string& words,
                  float size, Vec2 center) const {
    if (const auto stroke = Color::Parse(Attribute(tag, "stroke"))) {
      stamps.push_back(
          {_fonts.Words(words, size, std::ceil(size * kWordOutline)), center, *stroke});
    }
    stamps.push_back({_fonts.Words(words, size, 0), center,
                      Color::Parse(Attribute(tag, "fill")).value_or(kWhite)});
  }

  // Lines of whole words, each at most `width` (in multiples of the size) unless one word is wider.
  std::vector<std::string> WrapWords(const std::string& words, float width) const {
    std::vector<std::string> lines;
    for (const std::string& word : SplitWords(words)) {
      const std::string joined = lines.empty() ? word : lines.back() + " " + word;
      if (!lines.empty() && Measure(joined) <= width) {
        lines.back() = joined;
      } else {
        lines.push_back(word);
      }
    }
    return lines;
  }

  // As few lines as fit the width, made as even as they can be, so that no word stands alone.
  std::vector<std::string> BalancedLines(const std::string& words, float width) const {
    const size_t count = WrapWords(words, width).size();
    float fits = width, tooNarrow = 0;
    for (int step = 0; step < kBalancingSteps; ++step) {
      const float middle = (fits + tooNarrow) / 2;
      if (WrapWords(words, middle).size() == count) {
        fits = middle;
      } else {
        tooNarrow = middle;
      }
    }
    return WrapWords(words, fits);
  }

  float Measure(std::string_view words) const {
    float width = 0;
    while (!words.empty())
      width += _fonts.Advance(Typeface::Black, TakeCodePoint(words));
    return width;
  }

  std::string _document;
  Fonts& _fonts;
};

}  // namespace

std::shared_ptr<PictureSource> SvgPicture(std::string document, Fonts& fonts) {
  const size_t start = document.find("<svg");
  if (start == std::string::npos) return nullptr;
  const std::string root(TagAt(document, start));
  const Vec2 size(Number(root, "width"), Number(root, "height"));
  if (!Rect{Vec2(1), Vec2(kLargestNaturalSide)}.Contains(size) || HasHugeNumber(document))
    return nullptr;
  const bool hasWords = document.find("<text") != std::string::npos;
  auto source = std::make_shared<SvgSource>(kFallbackRoot + std::move(document), fonts);
  source->needsFonts = hasWords;
  source->naturalSize = size;
  source->slices = ReadSlices(root);
  source->isSoft = Attribute(root, "data-soft") == "true";
  return source;
}

}  // namespace mm
