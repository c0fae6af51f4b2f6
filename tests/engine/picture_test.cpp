#include <SDL.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace mm
