#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/draw/atlas.h"
#include "engine/pictures/bitmap.h"
#include "engine/text/text_style.h"

struct _TTF_Font;

namespace mm {

// A rasterised character, or its outline, ready for the atlas.
struct GlyphBitmap {
  FramedBitmap framed;
  // About the pen on the baseline, in multiples of the font's size.
  Rect box;
};

// The installed typefaces. Measures are in multiples of the font's size, so that a layout is the
// same in every window and needs none. One thread uses a set; another thread makes its own with
// `ForAnotherThread`.
class Fonts {
 public:
  static constexpr Vec2 kEmojiSize{136, 128};
  static constexpr float kCapHeight = 0.73f;

  Fonts();
  Fonts(const Fonts&) = delete;
  ~Fonts();

  // The same typefaces, opened again for use on one other thread. Made and destroyed on this one.
  std::unique_ptr<Fonts> ForAnotherThread() const;
  // Opens every face that measuring and finding emoji use, and measures the characters of most
  // words, before the thread that will use this set takes it: opening one took up to 2 ms of a
  // frame. A face that is not installed is left to fail where it is first used.
  void OpenAhead();
  // Opens the faces that draw words only, as a thread that rasterises characters needs them.
  void OpenTextFacesAhead();

  float Advance(Typeface typeface, char32_t character);
  // `outlinePixels` is 0 for the character itself. Empty for a character with no ink.
  GlyphBitmap Rasterize(Typeface typeface, char32_t character, int pixels, int outlinePixels);

  // Whether the text is one emoji that the font has.
  bool HasEmoji(const std::string& text);
  Bitmap Emoji(const std::string& emoji);
  // White words in the heavy typeface, their capitals centred in the bitmap.
  Bitmap Words(const std::string& words, float pixels, int outlinePixels);

 private:
  explicit Fonts(std::shared_ptr<std::mutex> faceLock);
  _TTF_Font* Open(const char* file, int size);
  void MeasureAhead();

  // The typeface set to a size; throws when it is not installed.
  _TTF_Font* Face(Typeface typeface, int pixels, int outlinePixels = 0);
  _TTF_Font* EmojiFace();

  struct OpenFace {
    _TTF_Font* font = nullptr;
    int pixels = 0, outlinePixels = 0;
  };
  // FreeType lets threads use their own faces at once, but opens and closes one at a time.
  std::shared_ptr<std::mutex> _faceLock;
  std::array<OpenFace, 2> _faces;
  _TTF_Font* _emojiFace = nullptr;
  std::unordered_map<std::uint64_t, float> _advances;
};

}  // namespace mm
