#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "core/content/asset_downloader.h"
#include "core/content/cache_counted_ahead.h"
#include "platform/download_cache.h"
#include "platform/files.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

namespace fs = std::filesystem;

// The folders that hold a run's files alone are cleared as the app is made, before its first frame
// and before anything makes the downloader, which would otherwise clear them in the frame of its
// first use; the folders that downloads are moved into are made there, and the art's made again by
// the downloader once it was freed. What the cache keeps is counted there too, once cleared, and
// the downloader takes that count as it is made, with the names in the art's folder.
TEST(DownloadFolders, ALaunchClearsWhatTheRunBeforeLeftBeforeItsFirstFrame) {
  const TempFolder folder;
  for (const char* leftBehind : {kIncomingFolder, kUncachedFolder}) {
    ASSERT_TRUE(WriteFileAtomically(folder / leftBehind / "left.png", "left"));
  }
  ASSERT_TRUE(WriteFileAtomically(folder / kImagesFolder / "kept.png", "kept"));
  ASSERT_TRUE(WriteFileAtomically(folder / kResourcesFolder / "art.png", "art"));
  Harness game({.platform = {.dataDir = folder.Path()}});
  game.StartEmpty();
  EXPECT_FALSE(game.Application().Stage().Find<AssetDownloader>());
  EXPECT_FALSE(fs::exists(folder / kIncomingFolder));
  EXPECT_FALSE(fs::exists(folder / kUncachedFolder));
  for (const char* madeAhead : {kResourcesFolder, kImagesFolder, kBundlesFolder}) {
    EXPECT_TRUE(fs::is_directory(folder / madeAhead)) << madeAhead;
  }
  EXPECT_TRUE(FileExists(folder / kImagesFolder / "kept.png"));
  const Ref<CacheCountedAhead> counted = game.Application().Stage().Find<CacheCountedAhead>();
  ASSERT_TRUE(counted);
  EXPECT_EQ(counted->Bytes(), std::string_view("keptart").size());
  EXPECT_EQ(counted->TakeArtNames(), FileNames{"art.png"});

  FreeDownloads(folder.Path());
  game.Application().Stage().Get<AssetDownloader>();
  EXPECT_TRUE(fs::is_directory(folder / kResourcesFolder));
  EXPECT_FALSE(game.Application().Stage().Find<CacheCountedAhead>());
}

}  // namespace
}  // namespace mm
