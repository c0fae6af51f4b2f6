/*
 * Opens the installed typefaces through SDL_ttf and turns characters, emoji and words into
 * measures and bitmaps. Each text typeface has one open font, which Face resizes and outlines on
 * demand, so a pointer from an earlier call takes on the settings of the latest one. Advances are
 * measured at one large size and cached as fractions of it. Sets made by ForAnotherThread share
 * only the lock for opening and closing fonts.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/text/font_library.h"
#include "engine/text/utf8.h"

namespace mm {
namespace {

// Indexed by the value of Typeface, as `_faces` is, so a new typeface needs a place in both.
constexpr const char* kTypefaceFiles[] = {"/usr/share/fonts/opentype/mplus/Mplus2-Black.otf",
                                          "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf"};
constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The one size that the emoji font has.
constexpr int kEmojiPoints = 109;
constexpr int kMeasuringPixels = 500;
// Printable ASCII.
constexpr char32_t kFirstMeasuredAhead = U' ', kLastMeasuredAhead = U'~';
constexpr SDL_Color kWhiteInk{255, 255, 255, 255};

// The character fills the low 32 bits and the typeface lies above them: 65 in typeface 1 gives
// 4294967361.
std::uint64_t KeyOf(Typeface typeface, char32_t character) {
  return character | static_cast<std::uint64_t>(typeface) << 32;
}

}  // namespace

Fonts::Fonts() : Fonts(std::make_shared<std::mutex>()) {}

// SDL_ttf counts its inits, so each set pairs this one with the quit in its destructor.
Fonts::Fonts(std::shared_ptr<std::mutex> faceLock) : _faceLock(std::move(faceLock)) {
  OpenedOnce<FontLibrary>().init();
}

Fonts::~Fonts() {
  {
    const std::lock_guard lock(*_faceLock);
    for (const OpenFace& face : _faces)
      OpenedOnce<FontLibrary>().closeFont(face.font);
    OpenedOnce<FontLibrary>().closeFont(_emojiFace);
  }
  // Fonts have to be closed before the library that made them is shut down.
  OpenedOnce<FontLibrary>().quit();
}

std::unique_ptr<Fonts> Fonts::ForAnotherThread() const {
  // The constructor is private, out of reach of std::make_unique.
  return std::unique_ptr<Fonts>(new Fonts(_faceLock));
}

TTF_Font* Fonts::Open(const char* file, int size) {
  TTF_Font* font = nullptr;
  {
    const std::lock_guard lock(*_faceLock);
    font = OpenedOnce<FontLibrary>().openFont(file, size);
  }
  if (!font) throw std::runtime_error(std::string("the font ") + file + " is not installed");
  return font;
}

// A missing text face makes MeasureAhead throw, and the emoji face is then left to its first use.
void Fonts::OpenAhead() {
  try {
    OpenTextFacesAhead();
    MeasureAhead();
    EmojiFace();
  } catch (const std::runtime_error&) {
  }
}

// Measuring a character loads it from its face, 15 to 25 us the first time: the first word of the
// splash, ten letters long, spent 0.14 ms of its first frame there. The letters, digits and signs
// of plain ASCII, which nearly every word of the game is made of, are measured ahead.
void Fonts::MeasureAhead() {
  for (const Typeface typeface : {Typeface::Black, Typeface::Bold}) {
    for (char32_t character = kFirstMeasuredAhead; character <= kLastMeasuredAhead; ++character)
      Advance(typeface, character);
  }
}

void Fonts::OpenTextFacesAhead() {
  try {
    for (const Typeface typeface : {Typeface::Black, Typeface::Bold})
      Face(typeface, kMeasuringPixels);
  } catch (const std::runtime_error&) {
  }
}

TTF_Font* Fonts::Face(Typeface typeface, int pixels, int outlinePixels) {
  OpenFace& face = _faces[static_cast<int>(typeface)];
  if (!face.font) {
    // If Open throws, the font stays null and the next call tries again.
    face.font = Open(kTypefaceFiles[static_cast<int>(typeface)], pixels);
    OpenedOnce<FontLibrary>().setFontHinting(face.font, TTF_HINTING_NONE);
  }
  // Setting the size empties the library's glyph cache, so it is done only on a change.
  if (std::exchange(face.pixels, pixels) != pixels)
    OpenedOnce<FontLibrary>().setFontSize(face.font, pixels);
  if (std::exchange(face.outlinePixels, outlinePixels) != outlinePixels)
    OpenedOnce<FontLibrary>().setFontOutline(face.font, outlinePixels);
  return face.font;
}

TTF_Font* Fonts::EmojiFace() {
  if (!_emojiFace) _emojiFace = Open(kEmojiFile, kEmojiPoints);
  return _emojiFace;
}

float Fonts::Advance(Typeface typeface, char32_t character) {
  const auto [entry, isNew] = _advances.try_emplace(KeyOf(typeface, character));
  if (isNew) {
    int advance = 0;
    OpenedOnce<FontLibrary>().glyphMetrics32(Face(typeface, kMeasuringPixels), character, nullptr,
                                             nullptr, nullptr, nullptr, &advance);
    // An advance of 300 pixels is kept as 0.6, which makes 24 pixels in text of size 40.
    entry->second = static_cast<float>(advance) / kMeasuringPixels;
  }
  return entry->second;
}

GlyphBitmap Fonts::Rasterize(Typeface typeface, char32_t character, int pixels, int outlinePixels) {
  TTF_Font* plain = Face(typeface, pixels);
  int left = 0;
  // Read while the font has no outline; the later call to Face may set one on this same font.
  OpenedOnce<FontLibrary>().glyphMetrics32(plain, character, &left, nullptr, nullptr, nullptr,
                                           nullptr);
  // Where the pen lies in the rendered line. Ink that starts left of the pen shifts it right: a
  // left of -3, an ascent of 40 and an outline of 2 give (5, 42).
  const Vec2i pen =
      Vec2i(std::max(-left, 0), OpenedOnce<FontLibrary>().fontAscent(plain)) + outlinePixels;

  const Bitmap line = Bitmap::Take(OpenedOnce<FontLibrary>().renderGlyph32Blended(
      Face(typeface, pixels, outlinePixels), character, kWhiteInk));
  const auto [inkCorner, inkSize] = line.InkBox();
  if (inkSize.x == 0) return {};
  // A clear pixel all round lets the filter fade the edge out.
  Bitmap ink(inkSize + 2);
  ink.Overlay(line.Cropped(inkCorner, inkSize), {1, 1});
  // Bitmap rows run down and the box runs up, hence the change of sign below. At 40 pixels, with
  // the pen at (5, 42), ink at (5, 12) and a padded height of 32, the top left is (-0.025, -0.775)
  // and the box spans -0.025 to 0.775 in height.
  const Vec2 topLeft = Vec2(inkCorner - 1 - pen) / static_cast<float>(pixels);
  const Vec2 size = Vec2(ink.size) / static_cast<float>(pixels);
  return {FramedBitmap(ink), {{topLeft.x, -topLeft.y - size.y}, {topLeft.x + size.x, -topLeft.y}}};
}

bool Fonts::HasEmoji(const std::string& text) {
  if (text.empty() || EmojiLength(text) != text.size()) return false;
  std::string_view rest = text;
  // Only the first code point is looked up, so a joined sequence counts as present when its first
  // part is.
  return OpenedOnce<FontLibrary>().glyphIsProvided32(EmojiFace(), TakeCodePoint(rest));
}

Bitmap Fonts::Emoji(const std::string& emoji) {
  SDL_Surface* surface =
      OpenedOnce<FontLibrary>().renderUtf8Blended(EmojiFace(), emoji.c_str(), kWhiteInk);
  // SDL_ttf keeps every colour glyph that it renders, 70 kB each and up to 256 of them, while the
  // atlas holds the copy that is drawn. Setting the size again empties that cache.
  OpenedOnce<FontLibrary>().setFontSize(EmojiFace(), kEmojiPoints);
  Bitmap cell{Vec2i(kEmojiSize)};
  cell.Overlay(Bitmap::Take(surface, AlphaForm::Premultiplied), {0, 0});
  return cell;
}

Bitmap Fonts::Words(const std::string& words, float pixels, int outlinePixels) {
  const int size = std::lround(pixels);
  const int baseline =
      OpenedOnce<FontLibrary>().fontAscent(Face(Typeface::Black, size)) + outlinePixels;
  const Bitmap line = Bitmap::Take(OpenedOnce<FontLibrary>().renderUtf8Blended(
      Face(Typeface::Black, size, outlinePixels), words.c_str(), kWhiteInk));
  // The row halfway up the capitals. The bitmap is made twice as high, which puts that row at its
  // centre: size 200 with the baseline at 180 gives 180 - 73 = 107, and a height of 214.
  const int middle = baseline - std::lround(size * kCapHeight / 2);
  Bitmap centered({line.size.x, 2 * middle});
  centered.Overlay(line, {0, 0});
  return centered;
}

}  // namespace mm
