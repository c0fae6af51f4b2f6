/*
 * Tests the account rules that need no running game: which names and picture files are accepted,
 * how a picked photo becomes a square, and how the contact mail link is built.
 */
#include <gtest/gtest.h>

#include "account/profile/name_rule.h"
#include "account/profile/picture_rules.h"
#include "account/settings/contact_mail.h"

namespace mm {
namespace {

TEST(NameRule, TakesOnlyPlainLettersDigitsSpacesAndUnderscoresTwoOrMore) {
  // Two spaces are long enough and made of allowed characters, yet refused, so a name needs more
  // than blanks. The accented letter is written as its two UTF-8 bytes.
  const std::pair<const char*, bool> cases[] = {
      {"Al", true},       {"A", false},       {"  ", false},
      {"", false},        {"Mary-Jo", false}, {"Zo\xc3\xab", false},
      {"Jo Ann_2", true}, {"Ann!", false},    {"Tab\tName", false}};
  for (const auto& [name, accepted] : cases)
    EXPECT_EQ(IsValidPlayerName(name), accepted) << name;
}

TEST(PictureRules, RefusePngTiffAndPsdInAnyCase) {
  for (const char* path : {"/photos/a.png", "/photos/A.PNG", "b.tiff", "c.Psd"})
    EXPECT_TRUE(IsRefusedPictureFile(path)) << path;
  // Only the last extension counts, so "a.png.jpeg" passes, and "a.tif" passes because the match
  // is on "tiff".
  for (const char* path : {"/photos/a.jpg", "a.png.jpeg", "noextension", "a.tif"})
    EXPECT_FALSE(IsRefusedPictureFile(path)) << path;
}

TEST(PictureRules, ALargeLandscapeShrinksToItsLongerSideThenLosesItsEdges) {
  Bitmap photo({2048, 1024});
  for (int y = 0; y < photo.size.y; ++y) {
    for (int x = 0; x < photo.size.x; ++x)
      photo.At(x, y) = {x < 400 ? uint8_t{255} : uint8_t{0}};
  }
  // Halving the photo turns the 400 red columns into about 200. The square then drops (1024 - 512)
  // / 2 = 256 columns on each side, so its first column lies beyond the red.
  const Bitmap fitted = FitWithin(photo, kLargestPickedSide);
  EXPECT_EQ(fitted.size, Vec2i(1024, 512));
  const Bitmap square = CentredSquare(fitted);
  EXPECT_EQ(square.size, Vec2i(512, 512));
  // The red quarter on the left was cut off; the middle is what remains.
  EXPECT_EQ(square.At(0, 0).r, 0);

  Bitmap portrait({300, 500});
  // This portrait is small enough to keep its size. The square drops (500 - 300) / 2 = 100 rows at
  // the top, so row 100 becomes row 0.
  portrait.At(0, 100) = {.g = 255};
  EXPECT_EQ(FitWithin(portrait, kLargestPickedSide).size, portrait.size);
  EXPECT_EQ(CentredSquare(portrait).At(0, 0).g, 255) << "a portrait loses its top and bottom";
}

TEST(ContactMail, CarriesThePlayersDetailsEscapedForAMailLink) {
  const std::string link = ContactMailLink("help@example.com", {.userId = "42",
                                                                .deviceModel = "PC (x86_64)",
                                                                .operatingSystem = "Linux 6.1",
                                                                .appVersion = "1.0.0+b"});
  // The plus sign must appear as %2B, because some mail programs read a bare one as a space.
  EXPECT_EQ(link,
            "mailto:help@example.com?body=%0A%0A%0A%0A________________%0A%0APlayer%3A%2042"
            "%0A%0ADevice%3A%20PC%20%28x86_64%29%0A%0AOS%3A%20Linux%206.1%0A%0AVersion%3A%20"
            "1.0.0%2Bb%0A%0A________________");
}

}  // namespace
}  // namespace mm
