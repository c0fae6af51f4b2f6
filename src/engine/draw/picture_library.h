#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/geometry.h"

namespace mm {

class App;
class PictureFinder;
class PictureSource;
class Region;
struct Refinement;

// A picture's resource path, such as "icons/star". It may also be "emoji:" and an emoji, or the
// absolute path of a PNG or JPEG file. The empty path is no picture.
using Sprite = std::string;

// A picture that is known to exist, with the copies rasterised so far.
struct PictureAsset {
  std::shared_ptr<PictureSource> source;
  Vec2 naturalSize{0};
  // The borders that keep their size when the picture is stretched.
  std::optional<Insets> slices;
  std::map<int, std::shared_ptr<Region>> rasters;
  // A large raster that is still being made; a coarse one stands in meanwhile.
  std::shared_ptr<Refinement> refinement;
};

// Finds pictures by path and rasterises them at the scale at which they are drawn.
class PictureLibrary {
 public:
  explicit PictureLibrary(App& app);
  ~PictureLibrary();

  // Whether the path names a picture that can be drawn (for a file: one that decodes).
  bool Exists(const Sprite& path) { return Lookup(path) != nullptr; }
  // Forgets what was read, after the file behind an absolute path has changed.
  void Forget(const Sprite& path) { _assets.erase(path); }

  // Null for a missing picture, which is a fault unless it is a downloaded file.
  std::shared_ptr<PictureAsset> Require(const Sprite& path);
  // The raster for drawing at that many pixels per natural unit.
  std::shared_ptr<Region> Raster(PictureAsset& asset, float pixelsPerUnit);
  // Blocks until every large raster under way is ready.
  void WaitForRefinements();
  // Frees what no node shows any more.
  void ReleaseUnused();

 private:
  std::shared_ptr<PictureAsset> Lookup(const Sprite& path);
  std::shared_ptr<Region> RasterAt(PictureAsset& asset, int level);
  void TakeRefinement(PictureAsset& asset);

  App& _app;
  std::unique_ptr<PictureFinder> _finder;
  std::map<Sprite, std::shared_ptr<PictureAsset>> _assets;
  // Each is reported once.
  std::set<Sprite> _missing;
};

}  // namespace mm
