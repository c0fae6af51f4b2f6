#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/draw/picture_library.h"
#include "engine/engine.h"
#include "engine/pictures/bitmap.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "tests/support/temp_folder.h"

namespace mm {
namespace {

// Longer than the workers take to read a shipped folder, on a busy machine too.
constexpr auto kFindingTime = std::chrono::milliseconds(200);

// An app whose worker has found the pictures of "hud" ahead.
struct HudFoundAhead {
  HudFoundAhead() : platform({.dataDir = folder.Path()}), app(platform, {}, {540, 960}) {
    app.Pictures().FindAhead({"hud"});
    std::this_thread::sleep_for(kFindingTime);
  }

  const TempFolder folder;
  Platform platform;
  App app;
};

// A bundle mounted after the folder was read ahead has its say: what was read from the files before
// it is dropped.
TEST(PicturesFoundAhead, APictureMountedMeanwhileIsTheOneLookedUp) {
  HudFoundAhead found;
  PictureLibrary& pictures = found.app.Pictures();
  found.platform.assets.Mount("bundle",
                              {{"pictures/hud/box.svg", R"(<svg width="7" height="3"/>)"}});

  const std::shared_ptr<PictureAsset> box = pictures.Require("hud/box");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->naturalSize, Vec2(7, 3));
  const std::shared_ptr<PictureAsset> bar = pictures.Require("hud/top_bar");
  ASSERT_TRUE(bar);
  EXPECT_GT(bar->naturalSize.x, 0);
}

// A downloaded file is looked up as it was found ahead, and as it is once it has been saved again
// and forgotten, even while it was being found ahead.
TEST(PicturesFoundAhead, AFileSavedAgainIsReadAgain) {
  const TempFolder folder;
  Platform platform({.dataDir = folder.Path()});
  App app(platform, {}, {540, 960});
  PictureLibrary& pictures = app.Pictures();
  const auto findThenSave = [&](const std::string& file) {
    ASSERT_TRUE(WriteFileAtomically(file, Bitmap({2, 3}).EncodePng()));
    pictures.FindAhead({}, {file});
    std::this_thread::sleep_for(kFindingTime);
    ASSERT_TRUE(WriteFileAtomically(file, Bitmap({5, 4}).EncodePng()));
  };
  const std::string found = (folder.Path() / "found.png").string();
  findThenSave(found);
  const std::shared_ptr<PictureAsset> asFound = pictures.Require(found);
  ASSERT_TRUE(asFound);
  EXPECT_EQ(asFound->naturalSize, Vec2(2, 3));

  const std::string saved = (folder.Path() / "saved.png").string();
  findThenSave(saved);
  pictures.Forget(saved);
  const std::shared_ptr<PictureAsset> asSaved = pictures.Require(saved);
  ASSERT_TRUE(asSaved);
  EXPECT_EQ(asSaved->naturalSize, Vec2(5, 4));
}

// A download saved meanwhile changes only its own file: the folders found ahead still serve, as a
// first run's downloads land while its splash waits for the onboarding chat.
TEST(PicturesFoundAhead, AnotherFileSavedLeavesTheFoldersFound) {
  HudFoundAhead found;
  PictureLibrary& pictures = found.app.Pictures();
  pictures.Forget((found.folder.Path() / "downloaded.png").string());

  ASSERT_TRUE(pictures.Require("hud/top_bar"));
  EXPECT_EQ(pictures.Tally().readOnMainThread, 0);
}

}  // namespace
}  // namespace mm
