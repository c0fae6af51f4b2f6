#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/pictures/bitmap.h"
#include "engine/pictures/picture_source.h"
#include "engine/text/fonts.h"

namespace mm {
namespace {

TEST(SvgPictures, ADocumentCutOffInItsRootLeaksNothing) {
  Fonts fonts;
  const auto picture = SvgPicture(R"(<svg width="56" height="44" viewBox="0 )", fonts);
  ASSERT_TRUE(picture);
  // The first use may set up what SDL keeps for good.
  picture->Rasterize(1);
  const int allocations = SDL_GetNumAllocations();
  picture->Rasterize(1);
  EXPECT_EQ(SDL_GetNumAllocations(), allocations);
}

TEST(EncodedPictures, APngIsKnownWholeWithoutDecodingIt) {
  Bitmap picture({3, 2});
  picture.At(1, 1) = {200, 10, 10, 255};
  const std::string whole = picture.EncodePng();
  std::string flipped = whole;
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

}  // namespace
}  // namespace mm
