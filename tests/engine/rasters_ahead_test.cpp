#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/draw/image.h"
#include "engine/draw/picture_library.h"
#include "engine/draw/rasters_ahead.h"
#include "engine/draw/renderer.h"
#include "engine/text/glyph_library.h"
#include "engine/text/text.h"
#include "tests/engine/offscreen_app.h"

namespace mm {
namespace {

constexpr float kCanvasWidth = 540;

// A page out of sight to the right, faded out as the pager leaves it, with a picture that shows at
// rest and one that its clip holds out of the canvas.
class RastersAheadTest : public OffscreenApp {
 protected:
  RastersAheadTest() {
    page.Stretch();
    page.SetX(kCanvasWidth);
    page.SetAlpha(0);
    Node& list = Placed(page.Add(), {.at = {0, -100}, .width = 400, .height = 300});
    list.ClipChildren();
    Placed(list.Add<Image>(kShown), {.at = {0, 50}, .width = 90, .height = 90});
    Placed(list.Add<Image>(kClipped), {.at = {0, 600}, .width = 90, .height = 90});
  }

  std::shared_ptr<PictureAsset> Asset(const Sprite& path) { return app.Pictures().Require(path); }

  // Two faces from U+1F600 on.
  const Sprite kShown = "emoji:\xF0\x9F\x98\x80", kClipped = "emoji:\xF0\x9F\x98\x81";
  Node& page = stage.Add();
};

// The frames of the slide then find what they draw made, at the size they draw it, and nothing
// that no frame shows is made.
TEST_F(RastersAheadTest, APageAskedForAheadShowsWithTheRastersMadeForIt) {
  app.Drawing().DrawFrame();
  RastersAhead::Ask(page, {-kCanvasWidth, 0});
  app.Pictures().WaitForAll();
  EXPECT_EQ(Asset(kShown)->rasters.size(), 1u);
  EXPECT_TRUE(Asset(kClipped)->rasters.empty());

  app.Pictures().ResetTally();
  page.SetX(0);
  page.SetAlpha(1);
  app.Drawing().DrawFrame();
  EXPECT_EQ(app.Pictures().Tally().made, 0) << "made again at another size";
  EXPECT_TRUE(app.Pictures().IsIdle());
  EXPECT_EQ(Asset(kShown)->rasters.size(), 1u);
}

// A panel waiting beside the screen is itself a picture, under those that it holds.
TEST_F(RastersAheadTest, APictureAtTheRootIsAskedForWithWhatItHolds) {
  const float aside = 4 * kCanvasWidth;
  auto& panel = Placed(stage.Add<Image>(kClipped), {.at = {aside, 0}, .width = 90, .height = 90});
  Placed(panel.Add<Image>(kShown), {.width = 40, .height = 40});
  app.Drawing().DrawFrame();
  EXPECT_TRUE(Asset(kClipped)->rasters.empty());
  RastersAhead::Ask(panel, {-aside, 0});
  app.Pictures().WaitForAll();
  EXPECT_EQ(Asset(kClipped)->rasters.size(), 1u);
  EXPECT_EQ(Asset(kShown)->rasters.size(), 1u);
}

// A card that is about to take another picture, as a deck takes a theme: the frame that gives it
// the picture finds it made at the size it shows, and the picture that it shows now is not made.
TEST_F(RastersAheadTest, APictureThatAnImageIsAboutToTakeIsAskedForInItsPlace) {
  auto& card = Placed(stage.Add<Image>(kShown), {.at = {0, 0}, .width = 90, .height = 90});
  RastersAhead::AskAs(card, kClipped);
  app.Pictures().WaitForAll();
  EXPECT_EQ(Asset(kClipped)->rasters.size(), 1u);
  EXPECT_TRUE(Asset(kShown)->rasters.empty());

  app.Pictures().ResetTally();
  card.SetSprite(kClipped);
  app.Drawing().DrawFrame();
  EXPECT_EQ(app.Pictures().Tally().made, 0) << "made again at another size";
  EXPECT_TRUE(app.Pictures().IsIdle());
}

// The title of a page out of sight is made with its pictures, at the size at which it shows.
TEST_F(RastersAheadTest, ATextsCharactersAreAskedForWithThePictures) {
  Placed(page.Add<Text>("Ahead", TextStyle{.outline = 0.1f}), {.at = {0, 300}});
  app.Drawing().DrawFrame();
  GlyphLibrary& glyphs = app.Glyphs();
  ASSERT_EQ(glyphs.MadeCount(), 0);
  RastersAhead::Ask(page, {-kCanvasWidth, 0});
  glyphs.WaitForAll(app.Drawing());
  const int made = glyphs.MadeCount();
  EXPECT_EQ(made, 10) << "each letter and its outline";

  page.SetX(0);
  page.SetAlpha(1);
  app.Drawing().DrawFrame();
  EXPECT_EQ(glyphs.MadeCount(), made) << "made again at another size";
}

// The frame that asks shows none of it, so it does not wait; the first frame that draws a picture
// or a character before it is made waits for it, as though it had asked, rather than drawing
// without it.
TEST_F(RastersAheadTest, OnlyTheFrameThatDrawsWhatWasAskedForAheadWaitsForIt) {
  PictureLibrary& pictures = app.Pictures();
  const std::shared_ptr<PictureAsset> asset = Asset(kShown);
  const auto patience = [] { return PictureLibrary::Clock::now() + std::chrono::seconds(10); };
  constexpr float kPixelsPerUnit = 1;

  EXPECT_EQ(pictures.Raster(asset, kPixelsPerUnit, Asking::Ahead), nullptr);
  EXPECT_FALSE(pictures.AwaitNew(patience()));
  EXPECT_TRUE(asset->rasters.empty());
  EXPECT_EQ(pictures.Raster(asset, kPixelsPerUnit), nullptr);
  EXPECT_TRUE(pictures.AwaitNew(patience()));
  EXPECT_EQ(asset->rasters.size(), 1u);
  EXPECT_EQ(pictures.Tally().made, 1) << "asked for twice";

  GlyphLibrary& glyphs = app.Glyphs();
  const auto find = [&glyphs](Asking asking) {
    constexpr float kPixels = 60;
    return glyphs.Find(Typeface::Black, U'Q', kPixels, 0, asking);
  };
  EXPECT_TRUE(find(Asking::Ahead).isWaiting);
  EXPECT_FALSE(glyphs.AwaitNew(app.Drawing(), patience()));
  EXPECT_TRUE(find(Asking::ToDraw).isWaiting);
  EXPECT_TRUE(glyphs.AwaitNew(app.Drawing(), patience()));
  EXPECT_FALSE(find(Asking::ToDraw).isWaiting);
  EXPECT_EQ(glyphs.MadeCount(), 1) << "asked for twice";
}

}  // namespace
}  // namespace mm
