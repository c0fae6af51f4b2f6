/*
 * Checks a cache that keeps rasterised pictures in a folder, along with the list of rasters that a
 * first frame asked for, so that a later run finds both. A source that counts its own work shows
 * whether a raster was made or read back. Building another RasterCache on the same temporary
 * folder plays the part of a later run, since only the files carry over.
 */
#include "engine/pictures/raster_cache.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace mm {
namespace {

// A picture of one colour that counts how often it is really rasterised.
class CountedSource : public PictureSource {
 public:
  explicit CountedSource(std::string identity) : _identity(std::move(identity)) {}

  std::string_view Identity() const override { return _identity; }
  RasterJob Prepare(float pixelsPerUnit) const override {
    // The count goes up when the job runs, not when it is prepared, so a job that the cache sets
    // aside is not counted. The job holds a bare pointer to this source, which must outlive it.
    return [this, pixelsPerUnit] {
      ++rasterised;
      Bitmap bitmap(Vec2i(glm::round(Vec2(3, 2) * pixelsPerUnit)));
      for (Bitmap::Pixel& pixel : bitmap.pixels)
        pixel = {10, 20, 30, 255};
      return bitmap;
    };
  }

  mutable int rasterised = 0;

 private:
  std::string _identity;
};

Bitmap Make(const RasterCache& cache, const std::shared_ptr<CountedSource>& source, float scale) {
  // Prepares the job even when the cache has the raster, and runs the result at once, while a
  // cache passed as a temporary still lives.
  return cache.Through(source, scale, source->Prepare(scale))();
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code missing;
  // With an error code, a folder that cannot be opened gives an empty list instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
    files.push_back(entry.path());
  return files;
}

TEST(RasterCache, MakesEachPictureAtEachScaleOnceAcrossRuns) {
  const TempFolder folder;
  const auto picture = std::make_shared<CountedSource>("<svg a/>");
  const Bitmap first = Make(RasterCache(folder.Path()), picture, 2);
  // Another run, with its own cache on the same folder.
  const Bitmap again = Make(RasterCache(folder.Path()), picture, 2);
  EXPECT_EQ(picture->rasterised, 1);
  EXPECT_EQ(again.size, first.size);
  EXPECT_EQ(again.pixels.back().b, 30);

  const RasterCache cache(folder.Path());
  EXPECT_EQ(Make(cache, picture, 4).size, Vec2i(12, 8));
  const auto changed = std::make_shared<CountedSource>("<svg b/>");
  Make(cache, changed, 2);
  // The picture was made at scales 2 and 4, and the changed one at 2: the same scale does not let
  // one identity serve for another.
  EXPECT_EQ(picture->rasterised + changed->rasterised, 3);
}

TEST(RasterCache, MakesAgainWhatIsDamagedAndKeepsWhatItCannotName) {
  const TempFolder folder;
  const RasterCache cache(folder.Path());
  const auto picture = std::make_shared<CountedSource>("<svg/>");
  Make(cache, picture, 1);
  const std::vector<std::filesystem::path> kept = FilesIn(folder.Path());
  ASSERT_EQ(kept.size(), 1u);
  // Cuts the kept file down to its first 20 bytes, so the next request must notice the damage and
  // rasterise a second time.
  WriteFileAtomically(kept.front(), ReadFile(kept.front())->substr(0, 20));
  EXPECT_EQ(Make(cache, picture, 1).size, Vec2i(3, 2));
  EXPECT_EQ(picture->rasterised, 2);

  const auto withWords = std::make_shared<CountedSource>("");
  Make(cache, withWords, 1);
  Make(RasterCache({}), picture, 3);
  EXPECT_EQ(FilesIn(folder.Path()).size(), 1u);
}

TEST(RasterCache, TrimsTheRastersLeastRecentlyUsedBeforeTheListsThatARunRead) {
  const TempFolder folder;
  const RasterCache cache(folder.Path());
  const std::vector<RasterRequest> asked = {{"splash/logo", 2}, {"kit/glow", -4}};
  cache.KeepFirstFrameAsked(asked);
  // The list is the only file so far, so its path has to be taken before any raster is made.
  const std::filesystem::path list = FilesIn(folder.Path()).front();
  // The list was written runs ago, and rasters made since fill the folder past its room.
  std::filesystem::last_write_time(
      list, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
  const auto picture = std::make_shared<CountedSource>("<svg/>");
  Make(cache, picture, 1);
  const std::filesystem::path raster = folder.Path() / "large.raster";
  WriteFileAtomically(raster, "");
  std::filesystem::resize_file(raster, std::uintmax_t{97} << 20);

  // This read has to come before the trim: the list that must survive is one that a run has read,
  // and by the date set above it would be the oldest file here.
  EXPECT_EQ(cache.FirstFrameAsked(), asked);
  cache.Trim();
  EXPECT_FALSE(std::filesystem::exists(raster));
  // A new cache has to read the list from the folder, which shows that the file itself outlived
  // the trim.
  EXPECT_EQ(RasterCache(folder.Path()).FirstFrameAsked(), asked);
}

}  // namespace
}  // namespace mm
