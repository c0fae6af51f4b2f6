#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/draw/picture_library.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "tests/support/temp_folder.h"

namespace mm {
namespace {

// Longer than the workers take to read a shipped folder, on a busy machine too.
constexpr auto kFindingTime = std::chrono::milliseconds(200);

// A bundle mounted after the folder was read ahead has its say: what was read from the files before
// it is dropped.
TEST(PicturesFoundAhead, APictureMountedMeanwhileIsTheOneLookedUp) {
  const TempFolder folder;
  Platform platform({.dataDir = folder.Path()});
  App app(platform, {}, {540, 960});
  PictureLibrary& pictures = app.Pictures();
  pictures.FindAhead({"hud"});
  std::this_thread::sleep_for(kFindingTime);
  platform.assets.Mount("bundle", {{"pictures/hud/box.svg", R"(<svg width="7" height="3"/>)"}});

  const std::shared_ptr<PictureAsset> box = pictures.Require("hud/box");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->naturalSize, Vec2(7, 3));
  const std::shared_ptr<PictureAsset> bar = pictures.Require("hud/top_bar");
  ASSERT_TRUE(bar);
  EXPECT_GT(bar->naturalSize.x, 0);
}

}  // namespace
}  // namespace mm
