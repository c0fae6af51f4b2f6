#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <ranges>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/frame_budget.h"
#include "engine/core/object_registry.h"
#include "engine/draw/capture.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/image_stamps.h"
#include "engine/draw/painter.h"
#include "engine/draw/picture_library.h"
#include "engine/draw/warm_up.h"
#include "engine/text/glyph_library.h"
#include "kit/palette.h"
#include "kit/popup.h"
#include "tests/engine/offscreen_app.h"
#include "tests/support/eventually.h"

namespace mm {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class Drawing : public OffscreenApp {
 protected:
  Drawing() { stage.Add<ColorFill>(kBlack).Stretch(); }

  void ExpectColor(Vec2 point, Color expected) {
    const Bitmap pixel = Bitmap::Decode(CapturePng(app, Rect::Around(point, {4, 4})).value());
    const Bitmap::Pixel seen = pixel.At(0, 0);
    const float error =
        std::max({std::abs(seen.r - 255 * expected.r), std::abs(seen.g - 255 * expected.g),
                  std::abs(seen.b - 255 * expected.b)});
    EXPECT_LE(error, 3) << "at " << point.x << ", " << point.y;
  }

  // Whether gathering the stage as it stands takes the node in.
  bool Gathered(const Node& node) {
    DrawList list;
    list.Gather(stage);
    return std::ranges::find(list.Items(), &node, &DrawItem::node) != list.Items().end();
  }
};

TEST_F(Drawing, OrderAlphaAndClipsDecideEachPixelInOneBatch) {
  Placed(stage.Add<ColorFill>(kRed), {.at = {0, 400}, .width = 100, .height = 100}).SetSortOrder(1);
  Node& disc = Placed(stage.Add(), {.at = {0, 400}, .width = 400, .height = 400, .alpha = 0.5f});
  disc.ClipChildren(200);
  disc.Add<ColorFill>(kGreen).Stretch(Insets::All(-100));
  ExpectColor({0, 400}, kRed);
  ExpectColor({180, 400}, kGreen * 0.5f);
  ExpectColor({180, 580}, kBlack);
  EXPECT_EQ(app.Drawing().DrawFrame(), 1);
}

TEST_F(Drawing, ItemsComeInTheOrderOfTheirKeysAndInTreeOrderWithinOne) {
  struct Lift {
    std::optional<SortKey> key;
  };
  const Lift lifts[] = {{SortKey{.order = 2}},
                        {},
                        {SortKey{.order = 1}},
                        {SortKey{SortingLayer::Front, -5}},
                        {SortKey{.order = 2}},
                        {SortKey{.order = -1}},
                        {},
                        {SortKey{.order = 1}},
                        {SortKey{SortingLayer::Front, -5}}};
  std::vector<std::pair<SortKey, Node*>> expected;
  for (const Lift& lift : lifts) {
    Node& node = Placed(stage.Add<ColorFill>(kRed), {.width = 10, .height = 10});
    // A child shares its parent's key, and follows it.
    Node& child = Placed(node.Add<ColorFill>(kBlue), {.width = 5, .height = 5});
    if (lift.key) node.SetSortOrder(lift.key->order, lift.key->layer);
    expected.push_back({lift.key.value_or(SortKey{}), &node});
    expected.push_back({lift.key.value_or(SortKey{}), &child});
  }
  std::ranges::stable_sort(expected, {}, &std::pair<SortKey, Node*>::first);
  DrawList list;
  list.Gather(stage);
  std::vector<Node*> gathered;
  const auto isMade = [&](const DrawItem& item) {
    return std::ranges::find(expected, item.node, &std::pair<SortKey, Node*>::second) !=
           expected.end();
  };
  for (const DrawItem& item : list.Items() | std::views::filter(isMade))
    gathered.push_back(item.node);
  ASSERT_EQ(gathered.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(gathered[i], expected[i].second) << "at " << i;
}

// The round clip touches the picture's sides, and cuts its corners off.
TEST_F(Drawing, APictureUnderARoundClipShowsItsOwnPartAtEachPoint) {
  Node& frame = Placed(stage.Add(), {.width = 300, .height = 300});
  frame.ClipChildren(150);
  PixelImage& image = frame.Add<PixelImage>();
  image.Stretch();
  image.SetPixels({1, 3}, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255},
                  AlphaForm::Premultiplied);
  ExpectColor({0, 100}, kRed);
  ExpectColor({0, 0}, kGreen);
  ExpectColor({0, -100}, kBlue);
  ExpectColor({-140, 0}, kGreen);
  ExpectColor({130, -130}, kBlack);
  frame.SetRotation(90);
  ExpectColor({-100, 0}, kRed);
  ExpectColor({100, 0}, kBlue);
  ExpectColor({-130, 130}, kBlack);
}

TEST_F(Drawing, FillsShowTheirPartOfAPicture) {
  Image& image = Placed(stage.Add<Image>("kit/panel_plain"), {.width = 400, .height = 400});
  image.SetColor(kBlue);
  image.SetFill(0.25f);
  ExpectColor({-150, 0}, kBlue);
  ExpectColor({-50, 0}, kBlack);
  image.SetFillMode(FillMode::Clockwise);
  ExpectColor({80, 80}, kBlue);
  ExpectColor({80, -80}, kBlack);
}

TEST_F(Drawing, StampsShowOnePictureAtEachShownPlaceInOneItem) {
  ImageStamps& stamps = Placed(stage.Add<ImageStamps>("kit/panel_plain"),
                               {.at = {0, 100}, .width = 100, .height = 100});
  stamps.SetFit(ImageFit::Stretch);
  stamps.SetColor(kBlue);
  stamps.AddStamp({-200, 0});
  const int hidden = stamps.AddStamp({0, 0});
  stamps.AddStamp({200, 300});
  stamps.ShowStamp(hidden, false);
  ExpectColor({-200, 100}, kBlue);
  ExpectColor({200, 400}, kBlue);
  ExpectColor({0, 100}, kBlack);
  ExpectColor({-200, 400}, kBlack);
  EXPECT_EQ(app.Drawing().DrawFrame(), 1);
  stamps.ShowStamp(hidden, true);
  ExpectColor({0, 100}, kBlue);
}

TEST_F(Drawing, AStreamedTextureShowsItsLatestPixels) {
  PixelImage& image = Placed(stage.Add<PixelImage>(), {.width = 100, .height = 100});
  image.SetPixels({1, 1}, {255, 0, 0, 255});
  ExpectColor({0, 0}, kRed);
  image.SetPixels({1, 1}, {0, 0, 255, 255});
  ExpectColor({0, 0}, kBlue);
}

TEST_F(Drawing, ChangedRowsOfAStreamedTextureShowWithTheirEdgeAndTheOthersStay) {
  PixelImage& image = Placed(stage.Add<PixelImage>(), {.width = 300, .height = 300});
  const std::vector<std::uint8_t> red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  image.SetPixels({1, 3}, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255},
                  AlphaForm::Premultiplied);
  ExpectColor({0, 100}, kRed);
  ExpectColor({0, 0}, kGreen);
  ExpectColor({0, -100}, kBlue);
  image.SetPixelRows(2, red);
  image.SetPixelRows(0, blue);
  ExpectColor({0, 100}, kBlue);
  ExpectColor({0, 0}, kGreen);
  ExpectColor({0, -100}, kRed);
  // Near the top and the bottom the filter reads the edge, which follows the rows it repeats.
  ExpectColor({0, 146}, kBlue);
  ExpectColor({0, -146}, kRed);
}

TEST_F(Drawing, ADerivedPictureShowsTheOriginalsPixelsAsItsChangeLeavesThem) {
  const auto toBlue = [](Bitmap& bitmap) {
    for (Bitmap::Pixel& pixel : bitmap.pixels)
      pixel = {0, 0, pixel.a, pixel.a};
  };
  ASSERT_TRUE(app.Pictures().Derive("kit/panel_plain@blue", "kit/panel_plain", toBlue));
  Image& image = Placed(stage.Add<Image>("kit/panel_plain"), {.width = 400, .height = 400});
  ExpectColor({0, 0}, kWhite);
  image.SetSprite("kit/panel_plain@blue");
  ExpectColor({0, 0}, kBlue);
}

TEST_F(Drawing, AtlasSpaceIsUsedAgain) {
  const auto anchor = app.Drawing().Upload(Bitmap({4, 4}));
  for (int round = 0; round < 50; ++round) {
    std::vector<std::shared_ptr<Region>> regions;
    for (int i = 0; i < 20; ++i) {
      regions.push_back(app.Drawing().Upload(Bitmap({100 + round * 7, 260 - round * 2 - i * 7})));
      ASSERT_EQ(regions.back()->Page(), anchor->Page()) << round;
    }
  }
}

// A texture of its own took milliseconds to make on the software renderer: the rays behind each
// reward, or the next popup's backdrop, take the one that the last such picture left.
TEST_F(Drawing, ALargePictureReusesATextureThatALargerOneLeft) {
  Renderer& renderer = app.Drawing();
  const std::size_t before = renderer.TextureBytes();
  const AtlasPage* const left = renderer.Upload(Bitmap({1000, 900}))->Page().get();
  {
    const auto reused = renderer.Upload(Bitmap({800, 700}));
    EXPECT_EQ(reused->Page().get(), left);
    EXPECT_NE(renderer.Upload(Bitmap({800, 700}))->Page().get(), left) << "while in use";
  }
  EXPECT_NE(renderer.Upload(Bitmap({500, 500}))->Page().get(), left) << "too large to spare";
  for (int frame = 0; frame <= (Atlas::kSweepsToKeepPages + 1) * Renderer::kFramesBetweenSweeps;
       ++frame)
    renderer.DrawFrame();
  EXPECT_GT(renderer.TextureBytes(), before) << "freed between frames, not in one";
  // One a frame: the three that were made.
  for (int frame = 0; frame < 3; ++frame)
    renderer.Presented();
  EXPECT_EQ(renderer.TextureBytes(), before);
}

// A large picture arrives from the workers frames after it was asked for, while its screen moves:
// its texture is made in the frame that asks, and kept for it a while, but not for ever.
TEST_F(Drawing, ALargePictureTakesTheTextureMadeAheadForIt) {
  Renderer& renderer = app.Drawing();
  const std::size_t before = renderer.TextureBytes();
  renderer.ReserveTexture({64, 64});
  EXPECT_EQ(renderer.TextureBytes(), before) << "small enough to share";
  renderer.ReserveTexture({719.6f, 1199.6f});
  EXPECT_EQ(renderer.TextureBytes(), before) << "made between frames";
  renderer.Presented();
  const std::size_t reserved = renderer.TextureBytes();
  EXPECT_GT(reserved, before);
  const auto sweep = [&](int sweeps) {
    for (int frame = 0; frame < sweeps * Renderer::kFramesBetweenSweeps; ++frame) {
      renderer.DrawFrame();
      renderer.Presented();
    }
  };
  sweep(Atlas::kSweepsToKeepPages + 1);
  const auto backdrop = renderer.Upload(Bitmap({720, 1200}));
  EXPECT_EQ(renderer.TextureBytes(), reserved) << "the one made ahead";
  EXPECT_NE(renderer.Upload(Bitmap({720, 1200}))->Page(), backdrop->Page());
  renderer.ReserveTexture({720, 1200});
  sweep(Atlas::kSweepsToKeepReserved + 1);
  EXPECT_EQ(renderer.TextureBytes(), reserved) << "not taken, it goes";
  renderer.ReserveTexture({720, 1200});
  const auto early = renderer.Upload(Bitmap({720, 1200}));
  renderer.Presented();
  EXPECT_EQ(renderer.TextureBytes(),
            reserved + early->Page()->Size().x * early->Page()->Size().y * sizeof(Bitmap::Pixel))
      << "one that arrives before its texture is made takes its place";
}

// Each level's backdrop covers the screen, and the one that the level before left has gone by the
// time the next opens: the texture kept for such a picture stays however long it lies spare.
TEST_F(Drawing, AScreensBackdropTakesTheTextureKeptForIt) {
  Renderer& renderer = app.Drawing();
  const std::size_t before = renderer.TextureBytes();
  renderer.MakeKeptTextures();
  EXPECT_EQ(renderer.TextureBytes(), before) << "made between frames";
  renderer.Presented();
  const std::size_t kept = renderer.TextureBytes();
  EXPECT_GT(kept, before);
  const Vec2i screen = app.Display().ScreenSize();
  const auto sweep = [&](int sweeps) {
    for (int frame = 0; frame < sweeps * Renderer::kFramesBetweenSweeps; ++frame)
      renderer.DrawFrame();
  };
  const AtlasPage* page = renderer.Upload(Bitmap(screen + Vec2i(40, 30)))->Page().get();
  EXPECT_EQ(renderer.TextureBytes(), kept);
  sweep(Atlas::kSweepsToKeepReserved + 1);
  EXPECT_EQ(renderer.TextureBytes(), kept);
  renderer.ReserveTexture(Vec2(screen));
  EXPECT_EQ(renderer.TextureBytes(), kept) << "the kept one, reserved";
  const auto backdrop = renderer.Upload(Bitmap(screen));
  EXPECT_EQ(backdrop->Page().get(), page);
  EXPECT_NE(renderer.Upload(Bitmap(screen))->Page().get(), page) << "while in use";
}

// A run that does not make the kept texture between frames still keeps it, made by the first
// picture that it fits.
TEST_F(Drawing, TheFirstBackdropMakesTheTextureToKeepWhenNothingMadeItBefore) {
  Renderer& renderer = app.Drawing();
  const Vec2i screen = app.Display().ScreenSize();
  const AtlasPage* page = renderer.Upload(Bitmap(screen))->Page().get();
  const std::size_t kept = renderer.TextureBytes();
  renderer.MakeKeptTextures();
  renderer.Presented();
  EXPECT_EQ(renderer.TextureBytes(), kept) << "not made twice";
  for (int frame = 0; frame <= (Atlas::kSweepsToKeepReserved + 1) * Renderer::kFramesBetweenSweeps;
       ++frame)
    renderer.DrawFrame();
  EXPECT_EQ(renderer.TextureBytes(), kept);
  EXPECT_EQ(renderer.Upload(Bitmap(screen - Vec2i(20)))->Page().get(), page);
}

// Pictures are made on other threads, and a frame shows each once it is ready: more than a frame
// can make goes on in the frames after it, without anything that waits for them.
// A photo of the screen reads the frame that is drawn anyway: a frame that would only be rehearsed
// is drawn whole, into a texture that also fills the window, and read at the frame after.
TEST_F(Drawing, AReadBackIsServedFromTheFrameDrawnForTheWindow) {
  Placed(stage.Add<ColorFill>(kRed), {.at = {0, 400}, .width = 100, .height = 100});
  Renderer& drawing = app.Drawing();
  const Rect band = Rect::Around({0, 400}, {40, 20});
  const Pending<Bitmap> pixels = drawing.ReadBack(band);
  const auto isRed = [](const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](Bitmap::Pixel pixel) {
      return pixel.r == 255 && pixel.g == 0 && pixel.b == 0;
    });
  };
  drawing.RehearseFrame();
  EXPECT_FALSE(pixels.IsResolved());
  EXPECT_TRUE(drawing.AwaitsFrame());
  EXPECT_TRUE(isRed(drawing.ReadPixels(band)));
  drawing.RehearseFrame();
  ASSERT_TRUE(pixels.IsResolved());
  EXPECT_FALSE(drawing.AwaitsFrame());
  const Bitmap read = pixels.await_resume();
  EXPECT_EQ(read.size, Vec2i(20, 10));
  EXPECT_TRUE(isRed(read));
}

// A figure of whole frames stands on what the renderer did: a frame counts as whole only when it
// was drawn with every pixel open, as one that a read-back waits for is, and then presented.
TEST_F(Drawing, AFrameIsWholeOnlyWhenDrawnUnclippedAndPresented) {
  struct Case {
    const char* name;
    bool drawsWhole, readsBack, presents, isWhole;
  };
  const Case cases[] = {
      {"drawn and presented", true, false, true, true},
      {"drawn, not presented", true, false, false, false},
      {"rehearsed and presented", false, false, true, false},
      {"rehearsed for a read-back", false, true, true, true},
  };
  Renderer& drawing = app.Drawing();
  for (const Case& test : cases) {
    if (test.readsBack) drawing.ReadBack(Rect::Around({0, 0}, {4, 4}));
    test.drawsWhole ? drawing.DrawFrame() : drawing.RehearseFrame();
    if (test.presents) drawing.Presented();
    EXPECT_EQ(drawing.PresentedWholeFrame(), test.isWhole) << test.name;
    // Serves a read-back still waiting.
    drawing.DrawFrame();
  }
}

// What the framebuffers that SDL has made hold, each the name of a texture or 0.
std::vector<GLint> FramebufferAttachments(SDL_Renderer* renderer) {
  using IsFramebuffer = GLboolean(APIENTRY*)(GLuint);
  using BindFramebuffer = void(APIENTRY*)(GLenum, GLuint);
  using GetAttachment = void(APIENTRY*)(GLenum, GLenum, GLenum, GLint*);
  const auto isFramebuffer =
      reinterpret_cast<IsFramebuffer>(SDL_GL_GetProcAddress("glIsFramebuffer"));
  const auto bind = reinterpret_cast<BindFramebuffer>(SDL_GL_GetProcAddress("glBindFramebuffer"));
  const auto attachment = reinterpret_cast<GetAttachment>(
      SDL_GL_GetProcAddress("glGetFramebufferAttachmentParameteriv"));
  constexpr GLuint kMostNames = 64;
  std::vector<GLint> textures;
  if (!isFramebuffer || !bind || !attachment) return textures;
  SDL_RenderFlush(renderer);
  for (GLuint name = 1; name < kMostNames; ++name) {
    if (!isFramebuffer(name)) continue;
    bind(GL_FRAMEBUFFER, name);
    GLint texture = 0;
    attachment(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME,
               &texture);
    textures.push_back(texture);
  }
  bind(GL_FRAMEBUFFER, 0);
  return textures;
}

// A photo's texture fills the window. SDL keeps a framebuffer for each size of target, which would
// hold the texture's pixels after it is destroyed, until the next photo or until the window closes.
TEST_F(Drawing, APhotosTextureIsLeftInNoFramebufferOnceRead) {
  Placed(stage.Add<ColorFill>(kRed), {.at = {0, 400}, .width = 100, .height = 100});
  Renderer& drawing = app.Drawing();
  const Pending<Bitmap> pixels = drawing.ReadBack(Rect::Around({0, 400}, {40, 20}));
  drawing.RehearseFrame();
  drawing.RehearseFrame();
  ASSERT_TRUE(pixels.IsResolved());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window.NativeRenderer(), &info);
  if (!std::string_view(info.name).starts_with("opengl"))
    GTEST_SKIP() << "the " << info.name << " renderer keeps no framebuffers";
  const std::vector<GLint> attached = FramebufferAttachments(window.NativeRenderer());
  ASSERT_FALSE(attached.empty()) << "the photo was drawn into a framebuffer";
  EXPECT_TRUE(std::ranges::all_of(attached, [](GLint texture) { return texture == 0; }))
      << testing::PrintToString(attached);
}

TEST_F(Drawing, NewPicturesShowInTheFramesThatFollowWithoutAnyWait) {
  constexpr int kPictures = 24;
  app.Drawing().DrawFrame();
  std::vector<Vec2> spots;
  for (int i = 0; i < kPictures; ++i) {
    spots.emplace_back(-400 + (i % 6) * 160, -300 + (i / 6) * 160);
    // The faces from U+1F600 on differ in their last byte only.
    const std::string face = "emoji:\xF0\x9F\x98" + std::string(1, static_cast<char>(0x80 + i));
    Placed(stage.Add<Image>(face), {.at = spots.back(), .width = 120, .height = 120});
  }
  const auto shown = [&] {
    return std::ranges::count_if(spots, [&](Vec2 spot) {
      const Bitmap::Pixel pixel = app.Drawing().ReadPixels(Rect::Around(spot, {2, 2})).At(0, 0);
      return pixel.r + pixel.g + pixel.b > 0;
    });
  };
  EXPECT_TRUE(Eventually([&] { return shown() == kPictures; }, [&] { app.Drawing().DrawFrame(); }))
      << shown() << " of " << kPictures << " shown";
}

// A popup that closes, or a page of a screen that is hidden, leaves the screen that it covered, and
// that may stay for hours. A picture that comes back soon, as an effect's does, keeps its raster.
TEST_F(Drawing, APictureThatNoNodeShowsIsFreedWhileTheScreenStays) {
  Renderer& renderer = app.Drawing();
  const auto sweep = [&](int sweeps) {
    for (int frame = 0; frame < sweeps * Renderer::kFramesBetweenSweeps; ++frame) {
      renderer.DrawFrame();
      renderer.Presented();
    }
  };
  const auto firstRaster = [&] {
    const auto asset = app.Pictures().Require("home/dance_floor");
    return asset->rasters.empty() ? nullptr : asset->rasters.begin()->second.region.get();
  };
  CapturePng(app);
  const std::size_t before = renderer.TextureBytes();
  Image& danceFloor = stage.Add<Image>("home/dance_floor");
  danceFloor.Stretch();
  CapturePng(app);
  const std::size_t shown = renderer.TextureBytes();
  const Region* raster = firstRaster();
  ASSERT_GT(shown, before);

  danceFloor.SetActive(false);
  sweep(PictureLibrary::kSweepsToForget);
  danceFloor.SetActive(true);
  CapturePng(app);
  EXPECT_EQ(firstRaster(), raster) << "made again";
  EXPECT_EQ(renderer.TextureBytes(), shown);

  danceFloor.SetActive(false);
  sweep(PictureLibrary::kSweepsToForget + 1);
  EXPECT_EQ(renderer.TextureBytes(), before);
  danceFloor.SetActive(true);
  CapturePng(app);
  EXPECT_EQ(renderer.TextureBytes(), shown);

  danceFloor.Destroy();
  app.Objects().FreeCondemned();
  // Its texture is kept a little longer, for the next large picture.
  sweep(PictureLibrary::kSweepsToForget + 1 + Atlas::kSweepsToKeepPages + 1);
  EXPECT_EQ(renderer.TextureBytes(), before);
}

// The tally is how a measure finds a picture made twice at one size while its screen stays.
TEST_F(Drawing, TheRasterTallyNamesAPictureMadeAgainWhileItsScreenStays) {
  Renderer& renderer = app.Drawing();
  PictureLibrary& pictures = app.Pictures();
  const auto hideFor = [&](Image& image, int sweeps) {
    image.SetActive(false);
    for (int frame = 0; frame < sweeps * Renderer::kFramesBetweenSweeps; ++frame)
      renderer.DrawFrame();
    image.SetActive(true);
    CapturePng(app);
  };
  Image& danceFloor = Placed(stage.Add<Image>("home/dance_floor"), {.width = 200, .height = 200});
  CapturePng(app);
  pictures.ResetTally();

  hideFor(danceFloor, PictureLibrary::kSweepsToForget);
  EXPECT_EQ(pictures.Tally().made, 0) << "an effect that comes back soon keeps its raster";

  hideFor(danceFloor, PictureLibrary::kSweepsToForget + 1);
  EXPECT_EQ(pictures.Tally().made, 1);
  ASSERT_EQ(pictures.Tally().madeAgain.size(), 1u);
  EXPECT_TRUE(pictures.Tally().madeAgain[0].starts_with("home/dance_floor "))
      << pictures.Tally().madeAgain[0];

  // A new screen may make what the last one made.
  renderer.ReleaseUnused();
  pictures.ResetTally();
  hideFor(danceFloor, PictureLibrary::kSweepsToForget + 1);
  EXPECT_EQ(pictures.Tally().made, 1);
  EXPECT_TRUE(pictures.Tally().madeAgain.empty());
}

// Waiting for the refresh, the main thread has the time that the next frame's batching has not.
TEST_F(Drawing, APictureThatArrivesAfterItsFrameGoesToItsTextureOnceThatFrameIsPresented) {
  PictureLibrary& pictures = app.Pictures();
  const std::shared_ptr<PictureAsset> floor = pictures.Require("home/dance_floor");
  ASSERT_TRUE(floor);
  ASSERT_FALSE(pictures.Raster(floor, 1));
  // Each look leaves the workers a while, as the wait for the refresh does.
  EXPECT_TRUE(Eventually([&] { return !floor->rasters.empty(); },
                         [&] {
                           std::this_thread::sleep_for(std::chrono::milliseconds(5));
                           app.Drawing().Presented();
                         }));
  EXPECT_TRUE(pictures.Raster(floor, 1));
}

// Handing a backdrop to its texture took a third of a millisecond: one that has a stand-in waits
// for the frame to be presented, though in a frame's batching only, since not every frame is.
TEST_F(Drawing, ALargePictureWithAStandInGoesToItsTextureOnceTheFrameIsPresented) {
  PictureLibrary& pictures = app.Pictures();
  const std::shared_ptr<PictureAsset> floor = pictures.Require("home/dance_floor");
  ASSERT_TRUE(floor);
  ASSERT_GT(floor->naturalSize.x * floor->naturalSize.y, 100'000);
  const auto sharp = [&] { return floor->rasters.size() > 1; };
  const auto askSharp = [&] {
    pictures.Raster(floor, 0.1f);
    pictures.WaitForAll();
    ASSERT_EQ(floor->rasters.size(), 1u);
    ASSERT_TRUE(pictures.Raster(floor, 1)) << "the stand-in";
  };
  const auto leaveTheWorkersAWhile = [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };

  askSharp();
  bool batchingShowedIt = false;
  EXPECT_TRUE(Eventually(sharp, [&] {
    leaveTheWorkersAWhile();
    pictures.BeginFrame();
    batchingShowedIt |= sharp();
    app.Drawing().Presented();
  }));
  EXPECT_FALSE(batchingShowedIt);

  app.Drawing().ReleaseUnused();
  askSharp();
  EXPECT_TRUE(Eventually(sharp, [&] {
    leaveTheWorkersAWhile();
    pictures.BeginFrame();
  })) << "frames that are not presented show it too";
}

TEST_F(Drawing, AFadedOutPictureIsGatheredOnlyWhereInputOrItsChildrenNeedIt) {
  const auto faded = [&](Node& parent, Vec2 at) -> Node& {
    return Placed(parent.Add<ColorFill>(kRed), {.at = at, .width = 100, .height = 100, .alpha = 0});
  };
  Node& glow = faded(stage, {-300, 0});
  Node& button = faded(stage, {0, 0});
  button.SetTouchable(true);
  Node& group = faded(stage, {300, 0});
  Node& inside = Placed(group.Add<ColorFill>(kGreen), {.width = 50, .height = 50});
  EXPECT_FALSE(Gathered(glow));
  EXPECT_TRUE(Gathered(button));
  EXPECT_TRUE(Gathered(group));
  EXPECT_FALSE(Gathered(inside));
  EXPECT_EQ(app.Input().NodeAt({0, 0}), &button);
  ExpectColor({-300, 0}, kBlack);
  glow.SetAlpha(1);
  ExpectColor({-300, 0}, kRed);
}

TEST_F(Drawing, AListLeavesOutOnlyTheRowsBeyondTheReachOfItsWindow) {
  Node& window = Placed(stage.Add(), {.width = 200, .height = 200});
  window.ClipChildren();
  Node& rows = window.Add();
  rows.LeaveOutFarChildren();
  const auto row = [&](float y) -> Node& {
    return Placed(rows.Add<ColorFill>(kRed), {.at = {0, y}, .width = 200, .height = 100});
  };
  // Outside the window, but nearer than its height: what it draws over its edge still shows.
  Node& near = row(-250);
  Placed(near.Add<ColorFill>(kGreen), {.at = {0, 200}, .width = 50, .height = 50});
  // Beyond both the window's height and half of it past the screen's edge.
  Node& far = row(-1150);
  // Far outside the window but reaching onto the screen: what it lifts over the list shows there.
  Node& atScreenEdge = row(-1000);
  Node& lifted =
      Placed(atScreenEdge.Add<ColorFill>(kBlue), {.at = {0, 40}, .width = 50, .height = 20});
  lifted.SetSortOrder(1);
  EXPECT_TRUE(Gathered(near));
  EXPECT_FALSE(Gathered(far));
  EXPECT_TRUE(Gathered(lifted));
  ExpectColor({0, -50}, kGreen);
  ExpectColor({0, -955}, kBlue);
  rows.SetY(1050);
  ExpectColor({0, -75}, kRed);
  far.SetTouchable(true);
  EXPECT_EQ(app.Input().NodeAt({0, -75}), &far);
}

// Beyond the screen's edge: kept while it lies within half the window's length of it, and within
// half the reach that the list states where it states one.
TEST_F(Drawing, AListThatStatesHowFarItsRowsDrawLeavesOutTheRowsBeyondThat) {
  for (const float reach : {0.0f, 50.0f}) {
    Node& window = Placed(stage.Add(), {.width = 200, .height = 200});
    window.ClipChildren();
    Node& rows = window.Add();
    rows.LeaveOutFarChildren(reach);
    Node& row = Placed(rows.Add<ColorFill>(kRed), {.at = {0, -1100}, .width = 200, .height = 100});
    EXPECT_EQ(Gathered(row), reach == 0) << reach;
    rows.SetY(1100);
    ExpectColor({0, 0}, kRed);
    window.Destroy();
  }
}

TEST_F(Drawing, AMissingPictureOrSoundIsAFaultButABadDownloadIsNot) {
  stage.Add<Image>("no/such_picture");
  stage.Add<Image>((folder.Path() / "gone.png").string());
  app.Audio().PlayOneShot("no/such_sound");
  Run();
  expectedFaults = 2;
}

// Draws an uploaded picture over its rectangle.
class RegionFill : public Node {
 public:
  explicit RegionFill(std::shared_ptr<Region> region) : _region(std::move(region)) {}

 private:
  void Draw(Painter& painter) override { painter.Quad(*_region, painter.NodeRect(), kWhite); }

  std::shared_ptr<Region> _region;
};

Bitmap Filled(Vec2i size, Bitmap::Pixel pixel) {
  Bitmap bitmap(size);
  std::ranges::fill(bitmap.pixels, pixel);
  return bitmap;
}

// On a software renderer nearly all of a frame is filling pixels: what an opaque layer hides
// entirely is not drawn. The layer's own texture makes what is drawn under it a draw call more.
TEST_F(Drawing, WhatAnOpaqueLayerHidesEntirelyIsNotDrawn) {
  constexpr Bitmap::Pixel kOpaqueBlue{0, 0, 255, 255}, kHalfBlue{0, 0, 128, 128};
  struct Case {
    const char* name;
    Bitmap::Pixel pixel;
    float alpha = 1, rotation = 0;
    Insets margins{};
    int drawCalls;
  };
  const Case cases[] = {
      {.name = "opaque, over all", .pixel = kOpaqueBlue, .drawCalls = 1},
      {.name = "opaque but faded", .pixel = kOpaqueBlue, .alpha = 0.99f, .drawCalls = 2},
      {.name = "see-through pixels", .pixel = kHalfBlue, .drawCalls = 2},
      {.name = "a strip left", .pixel = kOpaqueBlue, .margins = {.top = 4}, .drawCalls = 2},
      {.name = "turned", .pixel = kOpaqueBlue, .rotation = 1, .drawCalls = 2},
  };
  Placed(stage.Add<ColorFill>(kRed), {.at = {0, 400}, .width = 100, .height = 100});
  for (const Case& test : cases) {
    auto& layer = stage.Add<RegionFill>(app.Drawing().Upload(Filled({1000, 900}, test.pixel)));
    layer.Stretch(test.margins);
    layer.SetRotation(test.rotation);
    layer.SetAlpha(test.alpha);
    EXPECT_EQ(app.Drawing().DrawFrame(), test.drawCalls) << test.name;
    if (test.drawCalls == 1) {
      ExpectColor({0, 400}, kBlue);
      // The square under the layer fills no pixels: only the layer's one window's worth.
      EXPECT_NEAR(app.Drawing().FilledWindows(), 1, 0.01) << test.name;
    }
    layer.Destroy();
    app.Objects().FreeCondemned();
  }
  ExpectColor({0, 400}, kRed);
}

// Only what lands in the window counts as filled: the rasteriser never fills what reaches past it.
TEST_F(Drawing, FilledWindowsCountOnlyThePixelsInTheWindow) {
  struct Case {
    const char* name;
    Vec2 at{0};
    float width, height, rotation = 0;
    float windows;
  };
  // The canvas is 1080 by 1920; the black backdrop under each square fills one window.
  const Case cases[] = {
      {.name = "inside", .width = 540, .height = 960, .windows = 0.25f},
      {.name = "half past the side",
       .at = {540, 0},
       .width = 1080,
       .height = 1920,
       .windows = 0.5f},
      {.name = "wholly past the top", .at = {0, 2000}, .width = 100, .height = 100, .windows = 0},
      {.name = "turned across the window",
       .width = 3840,
       .height = 540,
       .rotation = 90,
       .windows = 0.5f},
      // A square turned to a diamond reaching 1080 each way: its points past the sides and the
      // top and bottom are cut off, leaving 1720800 of its 2332800 pixels.
      {.name = "diamond past every side",
       .width = 1080 * std::numbers::sqrt2_v<float>,
       .height = 1080 * std::numbers::sqrt2_v<float>,
       .rotation = 45,
       .windows = 1720800.f / (1080 * 1920)},
  };
  for (const Case& test : cases) {
    auto& square = Placed(stage.Add<ColorFill>(kRed),
                          {.at = test.at, .width = test.width, .height = test.height});
    square.SetRotation(test.rotation);
    app.Drawing().DrawFrame();
    EXPECT_NEAR(app.Drawing().FilledWindows(), 1 + test.windows, 0.01) << test.name;
    square.Destroy();
    app.Objects().FreeCondemned();
  }
}

// What the opaque middle of a popup's frame hides of what is drawn before it is left out: a small
// square inside it, and that part of the backdrop and of a picture, which are drawn around it. A
// gradient over them is drawn whole. The pixels stay the same; while the frame would let them show
// there, all of them are drawn.
TEST_F(Drawing, WhatTheOpaqueMiddleOfAFrameHidesIsLeftOut) {
  // The frame's middle, 640 by 728 of the canvas's 1080 by 1920, for the black backdrop and the
  // picture, and all of the square under it.
  constexpr float kLeftOutWindows = (2 * 640.f * 728 + 100 * 100) / (1080 * 1920);
  Placed(stage.Add<Image>("home/dance_floor"), {.width = 1000, .height = 1400})
      .SetFit(ImageFit::Stretch);
  Placed(stage.Add<ColorFill>(kRed), {.width = 100, .height = 100});
  // Over the frame's edge, and too small to be worth drawing around the middle.
  Placed(stage.Add<ColorFill>(kBlue), {.at = {320, 0}, .width = 100, .height = 100});
  const Color shadeTop = kRed.WithAlpha(0.5f), shadeBottom = kit::kDimmer;
  stage.Add<ColorFill>(shadeTop, shadeBottom).Stretch();
  Image& frame = Placed(stage.Add<Image>("kit/panel_frame"), {.width = 800, .height = 900});
  // Drawn after the frame, inside its middle.
  Placed(stage.Add<ColorFill>(kGreen), {.at = {0, 200}, .width = 100, .height = 100});
  const std::string whole = CapturePng(app).value();
  app.Drawing().DrawFrame();
  const float wholeWindows = app.Drawing().FilledWindows();

  app.Drawing().Covers().Add(frame);
  EXPECT_EQ(CapturePng(app).value(), whole);
  app.Drawing().DrawFrame();
  EXPECT_NEAR(app.Drawing().FilledWindows(), wholeWindows - kLeftOutWindows, 0.01);
  ExpectColor({0, 200}, kGreen);

  struct Case {
    const char* name;
    float alpha = 1, rotation = 0;
    Color color = kWhite;
  };
  const Case cases[] = {
      {.name = "faded", .alpha = 0.99f},
      {.name = "turned", .rotation = 1},
      {.name = "see-through colour", .color = kWhite.WithAlpha(0.99f)},
  };
  for (const Case& test : cases) {
    frame.SetAlpha(test.alpha);
    frame.SetRotation(test.rotation);
    frame.SetColor(test.color);
    app.Drawing().DrawFrame();
    EXPECT_NEAR(app.Drawing().FilledWindows(), wholeWindows, 0.01) << test.name;
  }
  frame.SetActive(false);
  // The rasteriser blends the shade's colours between its corners with their alpha applied.
  const Color shade = (shadeTop * shadeTop.a + shadeBottom * shadeBottom.a) * 0.5f;
  const float shadeAlpha = (shadeTop.a + shadeBottom.a) / 2;
  ExpectColor({0, 0}, kRed * (1 - shadeAlpha) + shade);
}

// Every popup's frame is such a cover: once the popup has opened, the screen's backdrop and the
// dimmer are not filled under its middle; while the frame fades, they are.
TEST_F(Drawing, AnOpenPopupLeavesOutWhatItsFrameHides) {
  stage.Add<ColorFill>(kRed).Stretch();
  kit::Popup(stage, {.width = 800, .height = 900});
  Run(1);
  CapturePng(app);
  const auto isFrame = [](const Image* image) { return image->GetSprite() == "kit/panel_frame"; };
  const std::vector<Image*> pictures = stage.FindAll<Image>();
  const auto frame = std::ranges::find_if(pictures, isFrame);
  ASSERT_NE(frame, pictures.end());
  const std::optional<Rect> middle = (*frame)->SlicedMiddle((*frame)->LocalRect());
  ASSERT_TRUE(middle);
  const Vec2 hidden = (*frame)->GlobalTransform().Bounds(*middle).Size();
  const Vec2 canvas = app.Display().CanvasSize();
  app.Drawing().DrawFrame();
  const float open = app.Drawing().FilledWindows();

  (*frame)->SetAlpha(0.99f);
  app.Drawing().DrawFrame();
  EXPECT_NEAR(app.Drawing().FilledWindows() - open, 2 * hidden.x * hidden.y / (canvas.x * canvas.y),
              0.01);
}

// A white square in its colour, counting the times that it is batched.
class CountedFill : public Node {
 public:
  CountedFill(int& batched, Color color) : _batched(batched) { SetColor(color); }

 private:
  void Draw(Painter& painter) override {
    ++_batched;
    painter.Quad(painter.White(), painter.NodeRect(), OwnColor());
  }

  int& _batched;
};

// A page over the whole screen leaves what it hides unbatched, which draws the same pixels, but for
// what is lifted over it; what it hides still takes the touches that the page lets through, and
// keeps its pictures while the page stays, so that closing the page makes none.
TEST_F(Drawing, WhatAnOpaqueLayerHidesIsNotBatchedAndKeepsItsPictures) {
  Renderer& renderer = app.Drawing();
  const Rect canvas = app.Display().CanvasRect();
  const auto firstRaster = [&] {
    const auto asset = app.Pictures().Require("home/dance_floor");
    return asset->rasters.empty() ? nullptr : asset->rasters.begin()->second.region.get();
  };
  int batched = 0, lifted = 0;
  Node& home = stage.Add();
  home.Stretch();
  auto& button =
      Placed(home.Add<CountedFill>(batched, kRed), {.at = {0, 400}, .width = 100, .height = 100});
  button.SetTouchable(true);
  Placed(home.Add<Image>("home/dance_floor"), {.width = 300, .height = 300});
  Placed(home.Add().Add<CountedFill>(lifted, kRed), {.at = {0, -400}, .width = 80, .height = 80})
      .SetSortOrder(1);
  CapturePng(app);
  const Region* raster = firstRaster();
  ASSERT_NE(raster, nullptr);
  app.Pictures().ResetTally();

  auto& page = stage.Add<RegionFill>(renderer.Upload(Filled({1000, 900}, {0, 0, 255, 255})));
  page.Stretch();
  Placed(page.Add<ColorFill>(kGreen), {.at = {0, 400}, .width = 50, .height = 50});
  // The first frame finds the page; the ones after it start there.
  renderer.DrawFrame();
  const std::string everyItemBatched = renderer.ReadPixels(canvas).EncodePng();
  batched = lifted = 0;
  renderer.DrawFrame();
  EXPECT_EQ(batched, 0);
  EXPECT_EQ(lifted, 1);
  EXPECT_EQ(renderer.ReadPixels(canvas).EncodePng(), everyItemBatched);
  ExpectColor({0, -400}, kRed);
  EXPECT_EQ(app.Input().NodeAt({0, 400}), &button);
  // Lifted over the page while it covers the home, it shows in the next frame.
  button.SetSortOrder(2);
  ExpectColor({0, 400}, kRed);
  button.ClearSortOrder();
  ExpectColor({0, 400}, kGreen);
  batched = 0;

  for (int frame = 0;
       frame < (PictureLibrary::kSweepsToForget + 1) * Renderer::kFramesBetweenSweeps; ++frame)
    renderer.DrawFrame();
  EXPECT_EQ(batched, 0);

  // Faded, it hides nothing, and what is under it shows in that very frame.
  page.SetAlpha(0.99f);
  renderer.DrawFrame();
  EXPECT_EQ(batched, 1);
  EXPECT_NE(renderer.ReadPixels(canvas).EncodePng(), everyItemBatched);
  page.Destroy();
  app.Objects().FreeCondemned();
  ExpectColor({0, 400}, kRed);
  EXPECT_EQ(firstRaster(), raster) << "freed while hidden";
  EXPECT_EQ(app.Pictures().Tally().made, 0);
}

// Under a cover, only the way to what is lifted over it is walked: what lies before it in the tree
// at or under its key is left out, whenever it was lifted, moved or freed, and nothing is when the
// cover is not drawn after all.
TEST_F(Drawing, ACoverLeavesOutOfTheGatheringWhatItHidesButWhatIsLiftedOverIt) {
  const auto fill = [](Node& parent, Vec2 at) -> Node& {
    return Placed(parent.Add<ColorFill>(kRed), {.at = at, .width = 50, .height = 50});
  };
  Node& home = stage.Add();
  home.Stretch();
  Node& button = fill(home, {0, 400});
  Node& holder = home.Add();
  Node& flying = fill(holder, {0, 300});
  flying.SetSortOrder(2);
  Node& level = fill(holder, {0, 200});
  level.SetSortOrder(1);
  Node& page = stage.Add<ColorFill>(kBlue);
  page.Stretch();
  page.SetSortOrder(1);
  Node& onPage = fill(page, {0, 100});
  Node& after = fill(stage, {0, 0});

  DrawList list;
  const auto gathered = [&](const Node& node) {
    return std::ranges::find(list.Items(), &node, &DrawItem::node) != list.Items().end();
  };
  list.Gather(stage, &page);
  EXPECT_TRUE(list.LeftOutUnderCover());
  EXPECT_FALSE(gathered(button));
  EXPECT_FALSE(gathered(level)) << "at the cover's key, before it";
  for (const Node* shown : {&flying, &page, &onPage, &after})
    EXPECT_TRUE(gathered(*shown)) << shown->Name();

  button.SetSortOrder(3);
  list.Gather(stage, &page);
  EXPECT_TRUE(gathered(button)) << "lifted while covered";
  button.ClearSortOrder();
  flying.SetParent(stage);
  level.Destroy();
  app.Objects().FreeCondemned();
  EXPECT_FALSE(home.LiftsAnythingBelow());
  holder.SetParent(page);
  flying.SetParent(holder);
  EXPECT_FALSE(home.LiftsAnythingBelow());
  EXPECT_TRUE(page.LiftsAnythingBelow());

  for (const auto& hide : std::initializer_list<std::function<void(bool)>>{
           [&](bool hidden) { page.SetActive(!hidden); },
           [&](bool hidden) { page.SetScale(hidden ? 0.f : 1.f); }}) {
    hide(true);
    list.Gather(stage, &page);
    EXPECT_FALSE(list.LeftOutUnderCover());
    EXPECT_TRUE(gathered(button));
    hide(false);
  }
}

// A list's rows that scroll in bring characters that are still being made, and the frame that they
// arrive in batches them again: only from the first item that had to do without them, which shows
// what batching the whole frame again would.
TEST_F(Drawing, ArrivingCharactersAreBatchedAgainFromTheFirstTextThatLackedThem) {
  Renderer& renderer = app.Drawing();
  const Rect canvas = app.Display().CanvasRect();
  int under = 0, over = 0;
  Placed(stage.Add<CountedFill>(under, kRed), {.at = {0, 300}, .width = 600, .height = 100});
  Text& text = Placed(stage.Add<Text>("", TextStyle{.size = 90}), {.width = 600, .height = 140});
  Placed(stage.Add<CountedFill>(over, kBlue), {.at = {0, -300}, .width = 600, .height = 100});
  // The frame's budget reads a clock that stands still, so the frame waits for the new word's
  // characters however busy the machine is, and they arrive within it.
  static constexpr FrameBudget::Clock::time_point kStopped{};
  app.Budget().UseClock([] { return kStopped; });
  text.SetText("Quartz");
  app.Budget().Begin();
  renderer.DrawFrame();
  ASSERT_EQ(over, 2) << "the word did not arrive within its frame";
  EXPECT_EQ(under, 1);
  const std::string arrived = renderer.ReadPixels(canvas).EncodePng();

  under = over = 0;
  app.Budget().Begin();
  renderer.DrawFrame();
  EXPECT_EQ(under + over, 2) << "batched again with nothing new";
  EXPECT_EQ(renderer.ReadPixels(canvas).EncodePng(), arrived);
}

// The driver's first drawing is done before the first frame, and leaves nothing for the player.
TEST(WarmUp, LeavesTheWindowCleared) {
  const Window window({.size = Vec2i(540, 960), .offscreen = true});
  WarmUpRenderer(window.NativeRenderer());
  const Vec2i size = window.PixelSize();
  std::vector<std::uint32_t> pixels(static_cast<size_t>(size.x) * size.y);
  ASSERT_EQ(SDL_RenderReadPixels(window.NativeRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                 pixels.data(), size.x * sizeof(std::uint32_t)),
            0);
  constexpr std::uint32_t kOpaqueBlack = 0xff000000;
  EXPECT_TRUE(
      std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel == kOpaqueBlack; }));
}

}  // namespace
}  // namespace mm
