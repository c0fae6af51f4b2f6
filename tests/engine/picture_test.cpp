/*
 * Checks how pictures are found, read and turned into pixels: SVG documents, variants that rewrite
 * another document, PNG files and crops of bitmaps. A document or a file's bytes become a source,
 * and Rasterize turns that into a bitmap whose size, ink or single pixels are compared. The finder
 * tests first write their files into a temporary folder, then build the asset store and the finder
 * over it. Fonts is declared before the pictures and finders that are handed it, so it is
 * destroyed after them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/atlas.h"
#include "engine/pictures/bitmap.h"
#include "engine/pictures/picture_finder.h"
#include "engine/pictures/picture_source.h"
#include "engine/text/fonts.h"
#include "platform/asset_store.h"
#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace mm {
namespace {

TEST(SvgPictures, ADocumentCutOffInItsRootLeaksNothing) {
  Fonts fonts;
  const auto picture = SvgPicture(R"(<svg width="56" height="44" viewBox="0 )", fonts);
  ASSERT_TRUE(picture);
  // The first use may set up what SDL keeps for good.
  picture->Rasterize(1);
  // SDL counts the allocations that are still live, so a buffer that the second pass failed to
  // free would leave the count higher.
  const int allocations = SDL_GetNumAllocations();
  picture->Rasterize(1);
  EXPECT_EQ(SDL_GetNumAllocations(), allocations);
}

TEST(SvgPictures, ANumberTooLargeForTheRasteriserMakesNoPicture) {
  Fonts fonts;
  // A gradient centred this far away once made the rasteriser read outside its buffers.
  const auto withCentre = [](const std::string& cx) {
    return R"svg(<svg width="100" height="100"><radialGradient id="g" cx=")svg" + cx +
           R"svg(" r="50" gradientUnits="userSpaceOnUse"><stop stop-color="#1E5000"/>)svg"
           R"svg(</radialGradient><circle r="50" fill="url(#g)" )svg"
           R"svg(transform="translate(50 50) scale(2.4 1.1)"/></svg>)svg";
  };
  // This is 1e-401, too small for a double to hold, whereas the 1e-40 among the accepted numbers
  // is merely small.
  const std::string underflows = "0." + std::string(400, '0') + "1";
  for (const std::string cx : {"-3e+38", "1e400", "300000000000000000000", ".5e39",
                               "1000000000000001000", "2E19", underflows.c_str()}) {
    EXPECT_FALSE(SvgPicture(withCentre(cx), fonts)) << cx;
  }
  // These reach up to the limit from below: 1e18 passes while 1e18 + 1000 is refused above, a
  // difference that a double holds and a float would round away. Neither leading zeros nor a unit
  // count against a number.
  for (const char* cx : {"0", "-306.79999999999995", "1e-40", "16384", "1000000000000000000.5",
                         "000000000000000000000000001", "1000000000000000000", "2em"}) {
    const auto picture = SvgPicture(withCentre(cx), fonts);
    ASSERT_TRUE(picture) << cx;
    EXPECT_EQ(picture->Rasterize(1).size, Vec2i(100, 100));
  }
}

TEST(SvgPictures, WordsGivenAWidthWrapIntoCentredLinesThatFitIt) {
  Fonts fonts;
  // Rasterises the same sentence with the given attributes added, and returns its ink as a pair:
  // the corner first, then the size.
  const auto inkOf = [&](const std::string& attributes) {
    const std::string document = R"(<svg width="600" height="400"><text x="300" y="200" )" +
                                 attributes +
                                 R"( font-size="40">Win levels to collect balloons</text></svg>)";
    return SvgPicture(document, fonts)->Rasterize(1).InkBox();
  };
  const auto [oneCorner, oneLine] = inkOf("");
  // Unless the sentence is wider than 300 on one line, fitting within 300 later would prove no
  // wrapping.
  ASSERT_GT(oneLine.x, 300);
  const auto [corner, wrapped] = inkOf(R"(data-width="300")");
  EXPECT_LE(wrapped.x, 300);
  EXPECT_GT(wrapped.y, 2 * oneLine.y);
  // The corner plus half the size is the middle of the ink, which must still lie at the text's own
  // x and y, 300 and 200, once it has wrapped.
  EXPECT_NEAR(corner.x + wrapped.x / 2.f, 300, 4);
  EXPECT_NEAR(corner.y + wrapped.y / 2.f, 200, 4);
  // Each word wider than the width keeps a line of its own: five words, five lines.
  const auto [narrowCorner, narrow] = inkOf(R"(data-width="5")");
  EXPECT_GT(narrow.y, 4 * oneLine.y);
}

// A variant replaces in one pass, in the order of its list, and may stand on another variant.
TEST(PictureFinder, AVariantReplacesTextsOfTheDocumentItNames) {
  const TempFolder folder;
  WriteFileAtomically(folder / "pictures/a.svg", R"(<svg><g fill="#111"/><g fill="#222"/></svg>)");
  WriteFileAtomically(folder / "pictures/pictures.json", R"({
    "swapped": {"from": "a", "replace": {"#111": "#222", "#222": "#111"}},
    "first_listed": {"from": "a", "replace": {"#11": "#9", "#111": "#8"}},
    "on_a_variant": {"from": "swapped", "replace": {"#2": "#3", "fill": "stroke"}},
    "unchanged": {"from": "a", "replace": {}}})");
  const AssetStore assets(folder.Path());
  Fonts fonts;
  PictureFinder finder(assets, fonts);
  // One pass never looks again at what it has put in: swapping in two passes would turn both fills
  // into #111. In first_listed, #11 stands before the longer #111 and wins, so #111 becomes #9 and
  // the 1 left over. The variant on a variant starts from the swapped text, where #2 matches only
  // the start of #222 and gives #322.
  const std::pair<const char*, const char*> cases[] = {
      {"swapped", R"(<svg><g fill="#222"/><g fill="#111"/></svg>)"},
      {"first_listed", R"(<svg><g fill="#91"/><g fill="#222"/></svg>)"},
      {"on_a_variant", R"(<svg><g stroke="#322"/><g stroke="#111"/></svg>)"},
      {"unchanged", R"(<svg><g fill="#111"/><g fill="#222"/></svg>)"},
      {"missing", ""}};
  for (const auto& [name, document] : cases) {
    EXPECT_EQ(finder.Describe(name, "pictures/"), document) << name;
  }
}

TEST(PictureFinder, AFolderFoundWholeGivesItsDocumentsAsOneByOneAndLeavesOutEmoji) {
  const TempFolder folder;
  WriteFileAtomically(folder / "pictures/bar/plain.svg", R"(<svg width="4" height="2"/>)");
  WriteFileAtomically(folder / "pictures/bar/inner/deeper.svg", R"(<svg width="4" height="2"/>)");
  WriteFileAtomically(folder / "pictures/bar/pictures.json", R"({
    "tinted": {"from": "bar/plain", "replace": {"2": "3"}},
    "smile": "\u263a"})");
  const AssetStore assets(folder.Path());
  Fonts fonts;
  // Two finders, so that nothing the first may keep from searching the folder can answer the
  // lookups one by one.
  PictureFinder ahead(assets, fonts), oneByOne(assets, fonts);
  const auto found = ahead.FindDocumentsIn("bar");
  std::vector<std::string> paths;
  for (const auto& [path, source] : found) {
    paths.push_back(path);
    const auto single = oneByOne.Find(path);
    ASSERT_TRUE(single) << path;
    // The tinted document says 4 by 3 where the plain one says 4 by 2, so mixing up the two would
    // show here.
    EXPECT_EQ(source->naturalSize, single->naturalSize) << path;
    EXPECT_EQ(source->Identity(), single->Identity()) << path;
  }
  // The picture in the inner folder is left out as well as the emoji, and comparing whole lists
  // fixes the order too.
  EXPECT_EQ(paths, (std::vector<std::string>{"bar/plain", "bar/tinted"}));
  EXPECT_TRUE(ahead.FindDocumentsIn("missing").empty());
}

TEST(EncodedPictures, APngIsKnownWholeWithoutDecodingIt) {
  Bitmap picture({3, 2});
  picture.At(1, 1) = {200, 10, 10, 255};
  const std::string whole = picture.EncodePng();
  std::string flipped = whole;
  // A PNG carries a checksum for each of its chunks, so one flipped bit in the middle is enough to
  // spoil it.
  flipped[whole.size() / 2] ^= 1;
  // A file cut short at its very end still decodes, and so is still a picture.
  const struct {
    std::string bytes;
    bool isWhole, decodes;
  } cases[] = {{whole, true, true},
               {whole.substr(0, whole.size() - 1), false, true},
               {flipped, false, false},
               {"not a picture", false, false}};
  for (const auto& [bytes, isWhole, decodes] : cases) {
    EXPECT_EQ(Bitmap::WholePngSize(bytes), isWhole ? std::optional(Vec2i(3, 2)) : std::nullopt);
    const auto source = EncodedPicture(bytes);
    EXPECT_EQ(source != nullptr, decodes);
    if (source) EXPECT_EQ(source->Rasterize(1).At(1, 1).r, 200);
  }
}

TEST(Bitmaps, ACropRepeatsTheEdgeOnEverySideAndReachesPastIt) {
  // A row of three pixels, told apart by red.
  Bitmap row({3, 1});
  for (int x = 0; x < 3; ++x) {
    // The reds are 10, 20 and 30. The cast is needed because braces refuse to narrow an int.
    row.At(x, 0) = {static_cast<std::uint8_t>(10 * (x + 1)), 0, 0, 255};
  }
  const auto reds = [](const Bitmap& bitmap, int y) {
    std::vector<int> values;
    for (int x = 0; x < bitmap.size.x; ++x) {
      values.push_back(bitmap.At(x, y).r);
    }
    return values;
  };
  // With a border of one all round, as a picture takes into the atlas.
  const Bitmap bordered = row.Cropped({-1, -1}, {5, 3});
  // Columns -1 to 3 clamp to 0, 0, 1, 2 and 2, and rows -1 to 1 all clamp to the single row, so
  // the three rows read alike.
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(reds(bordered, y), (std::vector{10, 10, 20, 30, 30}));
  }
  // Wholly to one side, only the nearest edge is left.
  EXPECT_EQ(reds(row.Cropped({-5, 0}, {2, 1}), 0), (std::vector{10, 10}));
  EXPECT_EQ(reds(row.Cropped({4, 0}, {2, 1}), 0), (std::vector{30, 30}));
  EXPECT_EQ(reds(row.Cropped({1, 0}, {1, 1}), 0), (std::vector{20}));
}

TEST(Bitmaps, AFramedPictureKeepsItsSizeAndAnEmptyOneTakesNoRoom) {
  Bitmap picture({3, 2});
  picture.At(2, 1) = {90, 0, 0, 255};
  const FramedBitmap framed(picture);
  EXPECT_EQ(framed.PictureSize(), picture.size);
  // The border adds one pixel on each side, 3 + 2 by 2 + 2, which puts the picture's last pixel at
  // (3, 2) and its repeat at (4, 3).
  EXPECT_EQ(framed.bitmap.size, Vec2i(5, 4));
  // The far corner repeats out to the frame's.
  EXPECT_EQ(framed.bitmap.At(4, 3).r, 90);
  // A picture that rasterised to nothing must not become a frame with nothing inside.
  EXPECT_TRUE(FramedBitmap(Bitmap()).IsEmpty());
  // Taking a border off both sides of an empty bitmap would give -2 each way, so the size has to
  // be zero here.
  EXPECT_EQ(FramedBitmap(Bitmap()).PictureSize(), Vec2i(0));
}

}  // namespace
}  // namespace mm
