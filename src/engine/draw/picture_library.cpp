#include "engine/draw/picture_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "engine/core/app.h"
#include "engine/draw/renderer.h"
#include "engine/pictures/picture_finder.h"
#include "engine/pictures/picture_source.h"
#include "engine/pictures/shipped_first_frame.h"
#include "engine/scene/display.h"
#include "engine/text/fonts.h"
#include "platform/heap.h"
#include "platform/platform.h"

namespace mm {
namespace {

constexpr float kLevelsPerOctave = 4;
constexpr int kSpareLevels = 1;
constexpr float kLargestRasterSide = 3072;
// Pictures up to this many pixels get more than they need: they rarely lie on the pixel grid, and
// would blur.
constexpr float kSmallSide = 200;
constexpr float kOversampling = 1.25f;

// A larger raster, such as a backdrop's, takes longer than a frame: a coarse one is made first, to
// stand in for it.
constexpr float kMostPixelsAtOnce = 160'000;
constexpr float kCoarseSide = 256;

// Handing a backdrop's raster of 600 by 1000 pixels to its texture took a third of a millisecond of
// the main thread. One larger than this that arrives while a frame is batched, with a raster of
// its picture there to stand in for it, waits until that frame is presented: the main thread then
// waits for the refresh anyway, and the next frame shows it either way.
constexpr float kMostPixelsWhileBatching = 65'536;

// What a frame spends on the main thread's part of rasterising, before it puts the rest off.
constexpr std::chrono::milliseconds kPreparingPerFrame{5};
// What a frame spends handing ready rasters to the renderer, before it leaves the rest to the
// next. A screen's worth took 38 ms in one frame.
constexpr std::chrono::milliseconds kUploadingPerFrame{4};

// Phones have four to eight cores, and the main thread and the mixer need theirs.
constexpr int kMostWorkers = 4;

float ScaleOf(int level) { return std::exp2(level / kLevelsPerOctave); }

// Sizes come in steps, so that pictures of nearly one size share a raster.
int LevelFor(Vec2 naturalSize, float pixelsPerUnit) {
  constexpr float kSlack = 0.1f;
  const float side = std::max(naturalSize.x, naturalSize.y);
  const float pixels = std::clamp(side * pixelsPerUnit, 4.f, kLargestRasterSide);
  if (pixels > kSmallSide) return std::ceil(std::log2(pixels / side) * kLevelsPerOctave - kSlack);
  return 2 * std::ceil(std::log2(pixels * kOversampling / side) * kLevelsPerOctave / 2 - kSlack);
}

int CoarseLevel(Vec2 naturalSize) {
  return LevelFor(naturalSize, kCoarseSide / std::max(naturalSize.x, naturalSize.y));
}

// Whether the raster takes longer than a frame to make, and so is first made coarse, to stand in.
bool NeedsCoarse(const PictureAsset& asset, int level) {
  const Vec2 size = asset.naturalSize * ScaleOf(level);
  return asset.rasters.empty() && !asset.IsUnderway() && size.x * size.y > kMostPixelsAtOnce &&
         CoarseLevel(asset.naturalSize) < level;
}

// Whether a raster kept from the last run has a size that this picture could be asked for at.
bool IsLevelFor(const PictureAsset& asset, int level) {
  return level >= LevelFor(asset.naturalSize, 0) &&
         level <= LevelFor(asset.naturalSize, kLargestRasterSide);
}

int WorkerCount() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, kMostWorkers);
}

// Too large to hand to its texture while a frame is batched, when a raster stands in for it.
bool IsLarge(const PictureAsset& asset, int level) {
  const Vec2 size = asset.naturalSize * ScaleOf(level);
  return size.x * size.y > kMostPixelsWhileBatching;
}

bool IsReady(const std::future<FramedBitmap>& bitmap) {
  return bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

float PictureLibrary::MostOversize() { return ScaleOf(1); }

PictureLibrary::PictureLibrary(App& app)
    : _app(app),
      _fonts(app.Typefaces().ForAnotherThread()),
      _finder(std::make_unique<PictureFinder>(app.System().assets, app.Typefaces(), *_fonts)),
      _cache(RasterFolderIn(app.System().options.dataDir)),
      _fontWorker(1),
      _workers(WorkerCount()) {}

// At the end rather than at the start, where it would hold up the first screen.
PictureLibrary::~PictureLibrary() { _cache.Trim(); }

std::shared_ptr<PictureAsset> PictureLibrary::Lookup(const Sprite& path,
                                                     std::shared_ptr<PictureSource> found) {
  if (path.empty()) return nullptr;
  if (const auto known = _assets.find(path); known != _assets.end()) return known->second;
  auto source = found ? std::move(found) : TakeFoundAhead(path);
  if (!source) {
    source = _finder->Find(path);
    if (!path.starts_with(PictureFinder::kEmojiPrefix)) ++_tally.readOnMainThread;
  }
  if (!source) return nullptr;
  return _assets[path] = std::make_shared<PictureAsset>(
             PictureAsset{path, source, source->naturalSize, source->slices});
}

void PictureLibrary::FindAhead(std::vector<std::string> folders, std::vector<Sprite> files) {
  const AssetStore& assets = _app.System().assets;
  _foundAhead.clear();
  std::erase_if(files, [this](const Sprite& file) {
    return !file.starts_with('/') || _assets.contains(file);
  });
  _filesFindingAhead = {files.begin(), files.end()};
  auto find = [&assets, &fonts = *_fonts, folders = std::move(folders), files = std::move(files)] {
    PictureFinder finder(assets, fonts);
    FoundSources found;
    for (const std::string& folder : folders)
      found.merge(finder.FindDocumentsIn(folder));
    for (const Sprite& file : files) {
      if (auto source = finder.Find(file)) found[file] = std::move(source);
    }
    return found;
  };
  _findingAhead.Start(_workers, assets, std::move(find));
}

void PictureLibrary::Forget(const Sprite& path) {
  _assets.erase(path);
  // Only that file may have been found as it was: the folders found ahead still serve, though the
  // downloads that a first run saves land while the splash waits for the onboarding chat.
  _foundAhead.erase(path);
  if (_filesFindingAhead.contains(path)) _findingAhead.Drop();
}

std::shared_ptr<PictureSource> PictureLibrary::TakeFoundAhead(const Sprite& path) {
  if (auto finished = _findingAhead.TakeFinished(_app.System().assets);
      finished && !finished->isStale)
    _foundAhead = std::move(finished->found);
  const auto source = _foundAhead.extract(path);
  return source ? std::move(source.mapped()) : nullptr;
}

bool PictureLibrary::Derive(const Sprite& path, const Sprite& from, PixelChange change) {
  if (_assets.contains(path)) return true;
  const std::shared_ptr<PictureAsset> original = Require(from);
  if (!original) return false;
  const auto source = ChangedPicture(original->source, path, std::move(change));
  _assets[path] = std::make_shared<PictureAsset>(
      PictureAsset{path, source, source->naturalSize, source->slices});
  return true;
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

std::shared_ptr<Region> PictureLibrary::Raster(const std::shared_ptr<PictureAsset>& asset,
                                               float pixelsPerUnit, Asking asking) {
  int level = LevelFor(asset->naturalSize, pixelsPerUnit);
  if (asset->source->isSoft) level = std::min(level, 0);
  // One that is a little too large looks the same, and is there already or soon.
  const auto larger = asset->rasters.lower_bound(level);
  if (larger != asset->rasters.end() && larger->first <= level + kSpareLevels) {
    NoteFirstFrameAsked(*asset, larger->first);
    if (asset->IsUnderway()) ++_unsettledAnswers;
    return larger->second.region;
  }
  const auto coming = asset->underway.lower_bound(level);
  const bool isComing = coming != asset->underway.end() && *coming <= level + kSpareLevels;
  if (isComing) {
    NoteFirstFrameAsked(*asset, *coming);
    if (asking == Asking::ToDraw && asset->rasters.empty()) AwaitAskedAhead(*asset);
  } else {
    if (NeedsCoarse(*asset, level)) Ask(asset, CoarseLevel(asset->naturalSize), asking);
    Ask(asset, level, asking);
    NoteFirstFrameAsked(*asset, level);
  }
  if (asset->rasters.empty()) {
    ++_unsettledAnswers;
    return nullptr;
  }
  // Batching again for what arrives would draw the stand-in again, as it waits for the present.
  if (!IsLarge(*asset, isComing ? *coming : level)) ++_unsettledAnswers;
  return asset->rasters.rbegin()->second.region;
}

void PictureLibrary::StartAhead() {
  _startedAhead = _cache.FirstFrameAsked();
  // A first launch ever has kept nothing, and its first frame is the splash's, which every first
  // launch shows alike.
  if (_startedAhead.empty())
    _startedAhead = ShippedFirstFrameAsked(_app.System().assets, _app.Display().PixelsPerUnit());
  for (const RasterRequest& ahead : _startedAhead) {
    const std::shared_ptr<PictureAsset> asset = Lookup(ahead.path);
    if (!asset || !IsLevelFor(*asset, ahead.level) || asset->underway.contains(ahead.level))
      continue;
    // With the coarse stand-in that the first frame would have asked for, which later screens may
    // draw with.
    if (NeedsCoarse(*asset, ahead.level)) StartAheadAt(asset, CoarseLevel(asset->naturalSize));
    StartAheadAt(asset, ahead.level);
  }
}

void PictureLibrary::ReserveUnderway() {
  for (const PendingRaster& raster : _pending)
    _app.Drawing().ReserveTexture(raster.asset->naturalSize * ScaleOf(raster.level));
  for (const Request& request : _putOff)
    _app.Drawing().ReserveTexture(request.asset->naturalSize * ScaleOf(request.level));
}

void PictureLibrary::NoteTexturesAsked(std::string screen) {
  if (screen == _reservingFor) {
    ReserveFoundAhead();
    _reservingAhead.Drop();
    _reservingFor.clear();
  }
  _texturesAsked = TexturesAsked{.screen = std::move(screen), .lastBatching = _batchings + 1};
}

void PictureLibrary::ReserveAhead(const std::string& screen) {
  if (!_app.Drawing().IsAttached()) return;
  const AssetStore& assets = _app.System().assets;
  // On the worker that alone draws with `_fonts`, which the pictures found there draw with.
  auto read = [&assets, &fonts = *_fonts, cache = _cache, screen] {
    TexturesFound ahead{.asked = cache.TexturesAsked(screen)};
    PictureFinder finder(assets, fonts);
    for (const RasterRequest& request : ahead.asked) {
      if (auto source = finder.Find(request.path)) ahead.sources[request.path] = std::move(source);
    }
    return ahead;
  };
  _reservingAhead.Start(_fontWorker, assets, std::move(read));
  _reservingFor = screen;
}

void PictureLibrary::ReserveFoundAhead() {
  auto finished = _reservingAhead.TakeFinished(_app.System().assets);
  if (!finished) return;
  TexturesFound& found = finished->found;
  // Sources of another revision of the assets are found again here.
  if (finished->isStale) found.sources.clear();
  _texturesAhead = std::move(found.asked);
  for (const RasterRequest& ahead : _texturesAhead) {
    const auto source = found.sources.find(ahead.path);
    const std::shared_ptr<PictureAsset> asset =
        Lookup(ahead.path, source == found.sources.end() ? nullptr : source->second);
    if (asset && IsLevelFor(*asset, ahead.level))
      _app.Drawing().ReserveTextureAhead(asset->naturalSize * ScaleOf(ahead.level));
  }
}

void PictureLibrary::KeepTexturesAsked() {
  TexturesAsked noted = std::move(*_texturesAsked);
  _texturesAsked.reset();
  if (noted.asked == _texturesAhead) return;
  _workers.Run([cache = _cache, noted = std::move(noted)] {
    cache.KeepTexturesAsked(noted.screen, noted.asked);
  });
}

void PictureLibrary::ShowStartedAhead(Clock::time_point end) {
  for (const PendingRaster& raster : _pending)
    _app.Budget().Await(raster.bitmap, end);
  TakeFinished(Taking::All);
}

void PictureLibrary::StartAheadAt(const std::shared_ptr<PictureAsset>& asset, int level) {
  asset->underway.insert(level);
  // Awaited as though the first frame had asked, since it will most likely find nothing else.
  Start({asset, level, Waiter::ThisFrame});
}

void PictureLibrary::Ask(const std::shared_ptr<PictureAsset>& asset, int level, Asking asking) {
  const bool hasStandIn = !asset->rasters.empty() || asset->IsUnderway();
  const Waiter waiter = hasStandIn ? Waiter::None : WaiterOf(asking);
  asset->underway.insert(level);
  // In the frame that asks, which is most often the one that opens a screen, rather than in the
  // one that the raster arrives in, which is most often in the middle of its motion.
  const bool hasOwnTexture = _app.Drawing().IsAttached() &&
                             _app.Drawing().ReserveTexture(asset->naturalSize * ScaleOf(level));
  if (hasOwnTexture && _texturesAsked) _texturesAsked->asked.push_back({asset->path, level});
  Request request{asset, level, waiter};
  if (_putOff.empty() && _preparedThisFrame < kPreparingPerFrame) return Start(std::move(request));
  _putOff.push_back(std::move(request));
}

void PictureLibrary::AwaitAskedAhead(const PictureAsset& asset) {
  const auto claim = [&asset](auto& asked) {
    if (asked.asset.get() == &asset && asked.waiter == Waiter::FirstDrawing)
      asked.waiter = Waiter::ThisFrame;
  };
  std::ranges::for_each(_pending, claim);
  std::ranges::for_each(_putOff, claim);
}

void PictureLibrary::Start(Request request) {
  PictureAsset& asset = *request.asset;
  if (asset.source->needsFonts) {
    _pending.push_back(PendingRaster{
        .asset = request.asset,
        .level = request.level,
        .bitmap = _fontWorker.Run([source = asset.source, scale = ScaleOf(request.level)] {
          return FramedBitmap(source->Rasterize(scale));
        }),
        .waiter = request.waiter});
    return;
  }
  const FrameBudget& budget = _app.Budget();
  const auto start = budget.Now();
  try {
    const float scale = ScaleOf(request.level);
    RasterJob job = _cache.Through(asset.source, scale, asset.source->Prepare(scale));
    _pending.push_back(PendingRaster{
        .asset = std::move(request.asset),
        .level = request.level,
        .bitmap = _workers.Run([job = std::move(job)] { return FramedBitmap(job()); }),
        .waiter = request.waiter});
  } catch (...) {
    asset.underway.erase(request.level);
    _app.ReportFault(std::current_exception());
  }
  _preparedThisFrame += budget.Now() - start;
}

void PictureLibrary::StartPutOff(Clock::time_point end) {
  while (!_putOff.empty() && _app.Budget().Now() < end) {
    Request request = std::move(_putOff.front());
    _putOff.pop_front();
    Start(std::move(request));
  }
}

void PictureLibrary::BeginFrame() {
  ++_batchings;
  if (_texturesAsked && _batchings > _texturesAsked->lastBatching) KeepTexturesAsked();
  _preparedThisFrame = {};
  _uploadedThisFrame = {};
  TakeFinished(Taking::WhileBatching);
  StartPutOff(_app.Budget().Now() + kPreparingPerFrame);
}

void PictureLibrary::TakeReady() {
  _uploadedThisFrame = {};
  TakeFinished(Taking::WithinBudget);
}

void PictureLibrary::Show(PendingRaster& raster) {
  raster.asset->underway.erase(raster.level);
  FramedBitmap framed = raster.bitmap.get();
  raster.asset->rasters[raster.level] = {_app.Drawing().Upload(framed)};
  Count(*raster.asset, raster.level, framed.PictureSize());
  // Handing a large bitmap's pages back to the system took up to half a millisecond of the main
  // thread, as long as uploading it.
  if (framed.bitmap.pixels.size() * sizeof(Bitmap::Pixel) >= kLargeBlockBytes)
    _workers.Run([freed = std::move(framed)]() mutable { freed = {}; });
}

void PictureLibrary::Count(const PictureAsset& asset, int level, Vec2i size) {
  ++_tally.made;
  if (++_madeOnScreen[{&asset, level}] > 1)
    _tally.madeAgain.push_back(fmt::format("{} {}x{}", asset.path, size.x, size.y));
}

// In one frame's batching only, so that a frame that is never presented still shows it in the
// next.
bool PictureLibrary::LeavesForPresent(PendingRaster& raster) const {
  if (!IsLarge(*raster.asset, raster.level) || raster.asset->rasters.empty()) return false;
  if (!raster.leftInBatching) raster.leftInBatching = _batchings;
  return raster.leftInBatching == _batchings;
}

bool PictureLibrary::TakeFinished(Taking taking) {
  bool tookAny = false;
  for (auto raster = _pending.begin(); raster != _pending.end();) {
    if (taking != Taking::All && _uploadedThisFrame >= kUploadingPerFrame) break;
    if (!IsReady(raster->bitmap) ||
        (taking == Taking::WhileBatching && LeavesForPresent(*raster))) {
      ++raster;
      continue;
    }
    const auto start = _app.Budget().Now();
    PendingRaster finished = std::move(*raster);
    raster = _pending.erase(raster);
    _app.Guarded([&] { Show(finished); });
    _uploadedThisFrame += _app.Budget().Now() - start;
    tookAny = true;
  }
  return tookAny;
}

bool PictureLibrary::AwaitNew(Clock::time_point end) {
  bool awaited = false;
  for (PendingRaster& raster : _pending) {
    if (raster.waiter != Waiter::ThisFrame) continue;
    raster.waiter = Waiter::None;
    _app.Budget().Await(raster.bitmap, end);
    awaited = true;
  }
  return awaited && TakeFinished(Taking::WhileBatching);
}

// A window that shows nothing yet has nothing to keep moving, so its first frame hands the renderer
// all that is ready rather than a frame's share: with its pictures made ahead, it shows them whole.
bool PictureLibrary::FinishNew(Clock::time_point end) {
  StartPutOff(end);
  const bool awaited = AwaitNew(end);
  const bool tookRest = TakeFinished(Taking::All);
  KeepFirstFrameAsked();
  return awaited || tookRest;
}

void PictureLibrary::NoteFirstFrameAsked(const PictureAsset& asset, int level) {
  if (_keptFirstFrame || !_app.Drawing().IsAttached()) return;
  RasterRequest request{asset.path, level};
  if (std::ranges::find(_firstFrameAsked, request) == _firstFrameAsked.end())
    _firstFrameAsked.push_back(std::move(request));
}

void PictureLibrary::KeepFirstFrameAsked() {
  if (std::exchange(_keptFirstFrame, true) || _firstFrameAsked == _startedAhead) return;
  _workers.Run([cache = _cache, asked = std::exchange(_firstFrameAsked, {})] {
    cache.KeepFirstFrameAsked(asked);
  });
}

void PictureLibrary::WaitForAll() {
  StartPutOff(Clock::time_point::max());
  while (!_pending.empty()) {
    for (const PendingRaster& raster : _pending) {
      raster.bitmap.wait();
    }
    TakeFinished(Taking::All);
  }
}

void PictureLibrary::ReleaseUnused() {
  _madeOnScreen.clear();
  std::erase_if(_assets, [](const auto& entry) { return entry.second.use_count() == 1; });
  for (const auto& [path, asset] : _assets) {
    std::erase_if(asset->rasters,
                  [](const auto& entry) { return entry.second.region.use_count() <= 1; });
  }
}

void PictureLibrary::ReleaseIdle() {
  for (const auto& [path, asset] : _assets) {
    for (auto raster = asset->rasters.begin(); raster != asset->rasters.end();) {
      KeptRaster& kept = raster->second;
      kept.idleSweeps = kept.region.use_count() <= 1 ? kept.idleSweeps + 1 : 0;
      raster = kept.idleSweeps > kSweepsToForget ? asset->rasters.erase(raster) : std::next(raster);
    }
  }
  std::erase_if(_assets, [](const auto& entry) {
    return entry.second.use_count() == 1 && entry.second->rasters.empty();
  });
}

}  // namespace mm
