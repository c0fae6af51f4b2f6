#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/launch.h"
#include "engine/draw/picture_library.h"
#include "engine/pictures/shipped_first_frame.h"
#include "engine/scene/display.h"
#include "engine/text/glyph_library.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

// The game keeps the lists of what its first frame asked for only when they differ from what it
// started ahead, so a first launch that keeps none found its first frame's pictures and characters
// in the lists shipped for its screen, and in those lists nothing else.
TEST(FirstFramePictures, AFirstLaunchStartsAheadWhatItsFirstFrameAsksForAndNothingElse) {
  const TempFolder folder;
  Harness game({.platform = {.dataDir = folder.Path()}});
  game.StartEmpty();
  App& app = game.Application();
  ASSERT_FALSE(ShippedFirstFrameAsked(app.System().assets, app.Display().PixelsPerUnit()).empty())
      << "nothing shipped as " << ShippedFirstFrameFile(app.Display().PixelsPerUnit());
  PrepareFirstFrameAhead(app);
  EXPECT_FALSE(app.Pictures().IsIdle()) << "the shipped list started nothing";
  EXPECT_GT(app.Glyphs().MadeCount(), 0)
      << "no character shipped as " << ShippedFirstFrameGlyphsFile(app.Display().PixelsPerUnit());

  game.EnableDrawing();
  Boot(app);
  game.WrapFrames([&](const std::function<void()>& frame) {
    frame();
    game.BatchFrame();
  });
  game.Step();
  EXPECT_GT(app.Pictures().Tally().made, 0) << "the first frame drew no picture";
  // Its workers write the lists, and finish before the app is gone.
  game.Stop();

  for (const char* list : {"first_frame.list", "first_frame.glyphs.list"}) {
    const std::filesystem::path kept = folder / "rasters" / list;
    EXPECT_FALSE(std::filesystem::exists(kept))
        << "The splash's first frame asks for other pictures or characters than those shipped; "
           "run tools/ship_first_frame_pictures.sh to ship what it asks for now:\n"
        << ReadFile(kept).value_or("");
  }
}

// A player's own list is of the screen that the game last opened with, which the shipped list
// need not be.
TEST(FirstFramePictures, ARunThatKeptAListOfItsOwnStartsThatOne) {
  const TempFolder folder;
  std::filesystem::create_directories(folder / "rasters");
  ASSERT_TRUE(WriteFileAtomically(folder / "rasters/first_frame.list", "0 kit/glow\n"));
  Harness game({.platform = {.dataDir = folder.Path()}});
  game.StartEmpty();
  App& app = game.Application();
  PrepareFirstFrameAhead(app);
  const std::shared_ptr<PictureAsset> glow = app.Pictures().Require("kit/glow");
  const std::shared_ptr<PictureAsset> floor = app.Pictures().Require("splash/dance_floor");
  ASSERT_TRUE(glow && floor);
  EXPECT_TRUE(glow->IsUnderway());
  EXPECT_FALSE(floor->IsUnderway());
}

}  // namespace
}  // namespace mm
