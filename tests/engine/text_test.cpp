/*
 * Checks how text is turned into shown characters and how these are fitted to a box. Markup and
 * character counts go through a Text node or the UTF-8 helper, while the fitting tests lay out
 * styled words directly and compare the resulting size and scale with the box.
 */
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "tests/engine/bare_app.h"

namespace mm {
namespace {

using Texts = BareApp;

TEST_F(Texts, MarkupIsTolerantAndPlainTextIsLeftAlone) {
  // Known tags vanish even when closed in the wrong order or never opened, while unknown or
  // unfinished ones stay as text. A cut off UTF-8 sequence passes through unchanged.
  const std::pair<const char*, const char*> kShown[] = {
      {"a<br>b", "a\nb"},
      {"<color=#F00>a<size=80%>b</color>c</size></material>", "abc"},
      {"1 < 2 <wink> <color=", "1 < 2 <wink> <color="},
      {"<sprite=7>broken \xF0\x9F", "broken \xF0\x9F"}};
  Text& text = stage.Add<Text>();
  for (const auto& [markup, shown] : kShown) {
    text.SetRichText(markup);
    EXPECT_EQ(text.ShownText(), shown);
  }
  text.SetText("<br>👩🏽‍🎤🇫🇷");
  // SetText reads no markup, so "<br>" counts as 4; the joined emoji and the flag count as one
  // each.
  EXPECT_EQ(text.CharacterCount(), 6);
}

TEST(Utf8, FirstCharactersCountsCharactersNotBytes) {
  const std::pair<const char*, const char*> kCut[] = {{"Abcdefghijklmnop", "Abcdefghijkl"},
                                                      {"Zoë Ångström-Łukasz", "Zoë Ångström"},
                                                      {"short", "short"},
                                                      {"", ""}};
  for (const auto& [name, cut] : kCut)
    EXPECT_EQ(FirstCharacters(name, 12), cut);
}

TEST_F(Texts, NoTextOverrunsItsBox) {
  const Vec2 box(300, 120);
  for (const char* words : {"Short", "A sentence that needs more than a line or two to be told",
                            "Donaudampfschifffahrtsgesellschaftskapitän"}) {
    for (bool wrap : {false, true}) {
      const TextLayout layout =
          LayOutText(StyleText(words, {}, nullptr), app.Typefaces(), box, wrap);
      EXPECT_LE(layout.size.x, box.x + 0.1f) << words;
      EXPECT_LE(layout.size.y, box.y + 0.1f) << words;
      // Of these words "Short" alone starts with an S and fits at full size; the others have to
      // shrink, wrapped or not.
      EXPECT_EQ(layout.scale == 1, words[0] == 'S') << words;
    }
  }
}

TEST_F(Texts, AnAddressWrapsAfterASlashWhereANumberShrinks) {
  const std::pair<const char*, bool> kCases[] = {
      {"https://play.google.com/store/apps/details", true},
      {"1234567890123456789/1234567890123456789", false},
  };
  for (const auto& [words, wraps] : kCases) {
    const float fullWidth =
        LayOutText(StyleText(words, {}, nullptr), app.Typefaces(), {}, false).size.x;
    // At 0.7 of the unwrapped width one line cannot fit at full size, so a scale of 1 means that
    // the words were broken. The height of 0 sets no limit.
    const Vec2 box(fullWidth * 0.7f, 0);
    const TextLayout layout = LayOutText(StyleText(words, {}, nullptr), app.Typefaces(), box, true);
    EXPECT_EQ(layout.scale == 1, wraps) << words;
    EXPECT_LE(layout.size.x, box.x + 0.1f) << words;
  }
}

}  // namespace
}  // namespace mm
