#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/draw/picture_library.h"
#include "engine/draw/renderer.h"
#include "engine/engine.h"
#include "engine/text/glyph_library.h"
#include "engine/text/glyph_list.h"
#include "engine/window/window.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "tests/support/eventually.h"
#include "tests/support/temp_folder.h"

namespace mm {
namespace {

constexpr char kFloor[] = "home/dance_floor";
constexpr float kFrameSeconds = 1.f / 60;
constexpr char kScreen[] = "Floor";
// Two characters, each with its outline.
constexpr char kWord[] = "Go";
constexpr int kWordsGlyphs = 4;
// Longer than a worker takes to read a list and find its pictures, on a busy machine too.
constexpr auto kFindingTime = std::chrono::milliseconds(200);

// Runs of the engine alone, one after another on one data folder, each drawing into a window
// that nobody sees.
class FirstFrameAhead : public testing::Test {
 protected:
  struct Run {
    Platform platform;
    App app;

    // With no data shipped, and so no list of a first launch's first frame, which is the game's:
    // these runs draw the floor alone.
    Run(const TempFolder& folder, const TempFolder& shipped)
        : platform({.dataDir = folder.Path(), .shippedDir = shipped.Path()}),
          app(platform, {}, {540, 960}) {
      platform.log.SetSink(nullptr);
    }
  };

  // Draws the first frame of a run that started its pictures ahead: the dance floor alone.
  void DrawTheFloor(Run& run) {
    run.app.Drawing().Attach(window);
    Placed(run.app.Stage().Add<Image>(kFloor), {.width = 300, .height = 200});
    run.app.Step(kFrameSeconds);
    run.app.Drawing().DrawFrame();
    EXPECT_TRUE(run.app.Faults().empty()) << testing::PrintToString(run.app.Faults());
    // A worker keeps the list, which the run must not end before.
    EXPECT_TRUE(Eventually([&] { return KeepsTheFloorAlone(); },
                           [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }))
        << ReadFile(ListFile()).value_or("no list");
  }

  bool KeepsTheFloorAlone() const {
    const std::optional<std::string> kept = ReadFile(ListFile());
    return kept && kept->ends_with(std::string(" ") + kFloor + "\n") &&
           std::ranges::count(*kept, '\n') == 1;
  }

  // Whether a run found anything to start ahead of the floor's first frame.
  bool RunShowingTheFloor() {
    Run run(folder, shipped);
    run.app.Pictures().StartAhead();
    const bool startedAhead = !run.app.Pictures().IsIdle();
    DrawTheFloor(run);
    return startedAhead;
  }

  // Draws the first frame of a run that started its characters ahead: an outlined word alone.
  void DrawTheWord(Run& run) {
    run.app.Drawing().Attach(window);
    Placed(run.app.Stage().Add<Text>(kWord, TextStyle{.size = 80, .outline = 0.1f}),
           {.width = 500, .height = 120});
    run.app.Step(kFrameSeconds);
    run.app.Drawing().DrawFrame();
    EXPECT_TRUE(run.app.Faults().empty()) << testing::PrintToString(run.app.Faults());
  }

  std::filesystem::path ListFile() const { return folder.Path() / "rasters/first_frame.list"; }
  std::filesystem::path GlyphsListFile() const {
    return folder.Path() / "rasters/first_frame.glyphs.list";
  }
  std::filesystem::path TexturesListFile() const {
    return folder.Path() / "rasters" / (std::string(kScreen) + ".textures.list");
  }

  // Runs the screen once, showing the floor, and tells how many bytes of textures it made for it.
  std::size_t KeepTheScreensTextures() {
    Run first(folder, shipped);
    first.app.Drawing().Attach(window);
    first.app.Pictures().NoteTexturesAsked(kScreen);
    const std::size_t before = first.app.Drawing().TextureBytes();
    const std::size_t made = ShowTheFloorFilling(first) - before;
    first.app.Drawing().DrawFrame();
    EXPECT_TRUE(Eventually([&] { return ReadFile(TexturesListFile()).has_value(); },
                           [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }));
    return made;
  }

  // Shows the floor as the screen "Floor" would, and tells how many bytes its textures then take.
  static std::size_t ShowTheFloorFilling(Run& run) {
    // Too large to share a page, and too small for the one kept for a backdrop.
    Placed(run.app.Stage().Add<Image>(kFloor), {.width = 1440, .height = 1100});
    run.app.Step(kFrameSeconds);
    run.app.Drawing().DrawFrame();
    run.app.Pictures().WaitForAll();
    run.app.Drawing().Presented();
    return run.app.Drawing().TextureBytes();
  }

  TempFolder folder, shipped;
  Window window{{.size = Vec2i(540, 960), .offscreen = true}};
};

TEST_F(FirstFrameAhead, TheNextRunStartsWhatTheFirstFrameDrewWithBeforeItsWindowOpens) {
  EXPECT_FALSE(RunShowingTheFloor()) << "nothing was kept yet";
  const std::optional<std::string> kept = ReadFile(ListFile());

  Run next(folder, shipped);
  PictureLibrary& pictures = next.app.Pictures();
  pictures.StartAhead();
  const std::shared_ptr<PictureAsset> floor = pictures.Require(kFloor);
  ASSERT_TRUE(floor);
  EXPECT_TRUE(floor->IsUnderway());
  DrawTheFloor(next);
  EXPECT_FALSE(floor->rasters.empty()) << "the first frame waits for what was started ahead";
  EXPECT_EQ(pictures.Tally().made, 1) << "and asks for nothing else";
  EXPECT_EQ(ReadFile(ListFile()), kept);
}

TEST_F(FirstFrameAhead, WhatWasStartedAheadIsOnItsPageOnceTheWindowIsTaken) {
  RunShowingTheFloor();

  Run next(folder, shipped);
  PictureLibrary& pictures = next.app.Pictures();
  // The budget's clock stands still, so the renderer waits for the floor however busy the
  // machine is.
  static constexpr FrameBudget::Clock::time_point kStopped{};
  next.app.Budget().UseClock([] { return kStopped; });
  pictures.StartAhead();
  next.app.Drawing().Attach(window);
  const std::shared_ptr<PictureAsset> floor = pictures.Require(kFloor);
  ASSERT_TRUE(floor);
  EXPECT_FALSE(floor->rasters.empty()) << "the first frame would upload it";
  EXPECT_TRUE(pictures.IsIdle());
}

// The home's first frame made the textures of its largest pictures itself, while the player waited
// for it; the next run's splash has them made while it waits.
TEST_F(FirstFrameAhead, AScreensLargestTexturesAreMadeAheadOfItsNextFirstFrame) {
  const std::filesystem::path list = TexturesListFile();
  const std::size_t madeInTheFrame = KeepTheScreensTextures();
  ASSERT_GT(madeInTheFrame, 0u) << "the floor needs a texture of its own";
  const std::optional<std::string> kept = ReadFile(list);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->ends_with(std::string(" ") + kFloor + "\n")) << *kept;

  Run next(folder, shipped);
  next.app.Drawing().Attach(window);
  const std::size_t before = next.app.Drawing().TextureBytes();
  next.app.Pictures().ReserveAhead(kScreen);
  EXPECT_EQ(next.app.Drawing().TextureBytes(), before);
  // The list is read on a worker, and what it names reserved between the frames after.
  EXPECT_TRUE(Eventually(
      [&] {
        next.app.Drawing().Presented();
        return next.app.Drawing().TextureBytes() >= before + madeInTheFrame;
      },
      [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }))
      << "made between frames";
  const std::size_t reserved = next.app.Drawing().TextureBytes();
  next.app.Pictures().NoteTexturesAsked(kScreen);
  EXPECT_EQ(ShowTheFloorFilling(next), reserved)
      << "the floor takes the texture made ahead, and none is made for it again";
  next.app.Drawing().DrawFrame();
  EXPECT_EQ(ReadFile(list), kept);
}

// What the splash found ahead serves only until the screen's first frame asks: taken after it, its
// textures would be made again beside those that the frame made. The list is found either before
// the screen loads, but after the last frame of the wait, or while it loads.
TEST_F(FirstFrameAhead, TexturesFoundAheadAreNotMadeAgainAfterTheScreensFirstFrame) {
  const std::size_t madeInTheFrame = KeepTheScreensTextures();
  for (const bool isFoundBeforeTheScreen : {true, false}) {
    SCOPED_TRACE(isFoundBeforeTheScreen ? "found before the screen" : "found while it loads");
    Run next(folder, shipped);
    next.app.Drawing().Attach(window);
    const std::size_t before = next.app.Drawing().TextureBytes();
    next.app.Pictures().ReserveAhead(kScreen);
    if (isFoundBeforeTheScreen) std::this_thread::sleep_for(kFindingTime);
    next.app.Pictures().NoteTexturesAsked(kScreen);
    ShowTheFloorFilling(next);
    std::this_thread::sleep_for(kFindingTime);
    next.app.Drawing().Presented();
    EXPECT_EQ(next.app.Drawing().TextureBytes(), before + madeInTheFrame)
        << "none made for nothing";
  }
}

// The characters of a window's first frame were still being made when it batched, which then
// waited for them and batched again; the next run has them on their pages once it takes the window.
TEST_F(FirstFrameAhead, TheNextRunHasTheCharactersOfItsFirstFrameReadyWhenItTakesTheWindow) {
  {
    Run first(folder, shipped);
    DrawTheWord(first);
    // Its worker keeps the list before it is gone.
  }
  const std::optional<std::string> kept = ReadFile(GlyphsListFile());
  ASSERT_TRUE(kept);
  EXPECT_EQ(ParseGlyphList(*kept).size(), kWordsGlyphs) << *kept;

  Run next(folder, shipped);
  static constexpr FrameBudget::Clock::time_point kStopped{};
  next.app.Budget().UseClock([] { return kStopped; });
  GlyphLibrary& glyphs = next.app.Glyphs();
  glyphs.StartAhead(next.platform.assets, next.app.Display().PixelsPerUnit());
  EXPECT_EQ(glyphs.MadeCount(), kWordsGlyphs);
  DrawTheWord(next);
  EXPECT_EQ(glyphs.MadeCount(), kWordsGlyphs) << "the first frame asks for nothing else";
  EXPECT_EQ(glyphs.UnsettledAnswers(), 0) << "and finds every character ready";
  EXPECT_EQ(ReadFile(GlyphsListFile()), kept);
}

// Sizes that no text is drawn at, and an outline wider than its character, are not made.
TEST_F(FirstFrameAhead, ACharacterKeptAtASizeThatIsNoStepIsLeftOut) {
  std::filesystem::create_directories(GlyphsListFile().parent_path());
  ASSERT_TRUE(WriteFileAtomically(GlyphsListFile(),
                                  "black 100000 0 76\nblack 27 0 76\nblack 28 40 76\n"
                                  "black 28 0 1114112\nblack 28 3 76\n"));
  Run run(folder, shipped);
  run.app.Glyphs().StartAhead(run.platform.assets, run.app.Display().PixelsPerUnit());
  EXPECT_EQ(run.app.Glyphs().MadeCount(), 1);
}

// A list is the player's file, which a full disk or a stray write may leave in any state.
TEST(FirstFrameGlyphList, ReadsBackWhatItWroteAndLeavesOutLinesOfAnotherForm) {
  const std::vector<GlyphRequest> asked = {
      {.typeface = Typeface::Black, .character = U'L', .pixels = 40, .outlinePixels = 4},
      {.typeface = Typeface::Bold, .character = U'\u00e9', .pixels = 28},
  };
  EXPECT_EQ(ParseGlyphList(GlyphListText(asked)), asked);
  EXPECT_EQ(
      ParseGlyphList("italic 40 0 76\nblack x 0 76\nblack 40 0\nblack -40 0 76\n"
                     "black 40 0 76 1\n\nbold 20 0 97\n"),
      (std::vector<GlyphRequest>{{.typeface = Typeface::Bold, .character = U'a', .pixels = 20}}));
}

// The list is the player's file, which a full disk or a stray write may leave in any state.
TEST_F(FirstFrameAhead, ALineThatNamesNoPictureOrNoSizeOfItIsLeftOut) {
  WriteFileAtomically(ListFile(),
                      "3 no/such_picture\n900 home/dance_floor\nx home/dance_floor\n"
                      "-900 home/dance_floor\n2\n\n");
  EXPECT_FALSE(RunShowingTheFloor());
}

}  // namespace
}  // namespace mm
