#include "engine/draw/picture_library.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <utility>

#include "engine/core/app.h"
#include "engine/draw/renderer.h"
#include "engine/pictures/picture_finder.h"
#include "platform/platform.h"

namespace mm {

// The engine's only work off the main thread besides mixing. It shares nothing that changes.
struct Refinement {
  int level;
  std::future<Bitmap> bitmap;
};

namespace {

constexpr float kLevelsPerOctave = 4;
constexpr int kSpareLevels = 1;
constexpr float kLargestRasterSide = 3072;
// Pictures up to this many pixels get more than they need: they rarely lie on the pixel grid, and
// would blur.
constexpr float kSmallSide = 200;
constexpr float kOversampling = 1.25f;

// A larger raster, such as a backdrop's, would take longer than a frame.
constexpr float kMostPixelsAtOnce = 160'000;
constexpr float kCoarseSide = 256;

float ScaleOf(int level) { return std::exp2(level / kLevelsPerOctave); }

// Sizes come in steps, so that pictures of nearly one size share a raster.
int LevelFor(Vec2 naturalSize, float pixelsPerUnit) {
  constexpr float kSlack = 0.1f;
  const float side = std::max(naturalSize.x, naturalSize.y);
  const float pixels = std::clamp(side * pixelsPerUnit, 4.f, kLargestRasterSide);
  if (pixels > kSmallSide) return std::ceil(std::log2(pixels / side) * kLevelsPerOctave - kSlack);
  return 2 * std::ceil(std::log2(pixels * kOversampling / side) * kLevelsPerOctave / 2 - kSlack);
}

}  // namespace

PictureLibrary::PictureLibrary(App& app)
    : _app(app), _finder(std::make_unique<PictureFinder>(app.System().assets, app.Typefaces())) {}

PictureLibrary::~PictureLibrary() = default;

std::shared_ptr<PictureAsset> PictureLibrary::Lookup(const Sprite& path) {
  if (path.empty()) return nullptr;
  if (const auto known = _assets.find(path); known != _assets.end()) return known->second;
  const auto source = _finder->Find(path);
  if (!source) return nullptr;
  return _assets[path] = std::make_shared<PictureAsset>(
             PictureAsset{source, source->naturalSize, source->slices});
}

std::shared_ptr<PictureAsset> PictureLibrary::Require(const Sprite& path) {
  auto asset = Lookup(path);
  if (asset || path.empty() || !_missing.insert(path).second) return asset;
  if (path.starts_with('/')) {
    _app.System().log.Warning("Unreadable picture file: " + path);
  } else {
    _app.ReportFault("Missing picture: " + path);
  }
  return nullptr;
}

std::shared_ptr<Region> PictureLibrary::Raster(PictureAsset& asset, float pixelsPerUnit) {
  int level = LevelFor(asset.naturalSize, pixelsPerUnit);
  if (asset.source->isSoft) level = std::min(level, 0);
  TakeRefinement(asset);
  // One that is a little too large looks the same, and is there already.
  const auto larger = asset.rasters.lower_bound(level);
  if (larger != asset.rasters.end() && larger->first <= level + kSpareLevels) return larger->second;

  const Vec2 size = asset.naturalSize * ScaleOf(level);
  if (size.x * size.y <= kMostPixelsAtOnce || !asset.source->isSelfContained)
    return RasterAt(asset, level);
  if (!asset.refinement) {
    const auto rasterize = [source = asset.source, level] {
      return source->Rasterize(ScaleOf(level));
    };
    asset.refinement =
        std::make_shared<Refinement>(Refinement{level, std::async(std::launch::async, rasterize)});
  }
  if (!asset.rasters.empty()) return asset.rasters.rbegin()->second;
  return RasterAt(asset, LevelFor(asset.naturalSize, kCoarseSide / std::max(asset.naturalSize.x,
                                                                            asset.naturalSize.y)));
}

std::shared_ptr<Region> PictureLibrary::RasterAt(PictureAsset& asset, int level) {
  return asset.rasters[level] = _app.Drawing().Upload(asset.source->Rasterize(ScaleOf(level)));
}

void PictureLibrary::TakeRefinement(PictureAsset& asset) {
  if (!asset.refinement ||
      asset.refinement->bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  const auto done = std::exchange(asset.refinement, nullptr);
  asset.rasters[done->level] = _app.Drawing().Upload(done->bitmap.get());
}

void PictureLibrary::WaitForRefinements() {
  for (const auto& [path, asset] : _assets) {
    if (asset->refinement) asset->refinement->bitmap.wait();
  }
}

void PictureLibrary::ReleaseUnused() {
  std::erase_if(_assets, [](const auto& entry) { return entry.second.use_count() == 1; });
  for (const auto& [path, asset] : _assets) {
    std::erase_if(asset->rasters, [](const auto& entry) { return entry.second.use_count() <= 1; });
  }
}

}  // namespace mm
