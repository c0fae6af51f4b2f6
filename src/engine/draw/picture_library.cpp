#include "engine/draw/picture_library.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/draw/renderer.h"
#include "engine/pictures/picture_finder.h"
#include "platform/platform.h"

namespace mm {
namespace {

constexpr float kLevelsPerOctave = 4;
constexpr int kSpareLevels = 1;
constexpr float kLargestRasterSide = 3072;
/// Pictures up to this many pixels get more than they need: they rarely lie on the pixel grid, and
/// would blur.
constexpr float kSmallSide = 200;
constexpr float kOversampling = 1.25f;

/// Sizes come in steps, so that pictures of nearly one size share a raster.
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
  // One that is a little too large looks the same, and is there already.
  const auto larger = asset.rasters.lower_bound(level);
  if (larger != asset.rasters.end() && larger->first <= level + kSpareLevels) return larger->second;
  const Bitmap bitmap = asset.source->Rasterize(std::exp2(level / kLevelsPerOctave));
  return asset.rasters[level] = _app.Drawing().Upload(bitmap);
}

void PictureLibrary::ReleaseUnused() {
  std::erase_if(_assets, [](const auto& entry) { return entry.second.use_count() == 1; });
  for (const auto& [path, asset] : _assets) {
    std::erase_if(asset->rasters, [](const auto& entry) { return entry.second.use_count() <= 1; });
  }
}

}  // namespace mm
