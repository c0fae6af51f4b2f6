#include "hosting/flow/screenshooter.h"

#include <algorithm>
#include <cmath>

#include "core/content/asset_downloader.h"
#include "core/logging/wexa_logger.h"
#include "engine/core/app.h"
#include "engine/core/off_main_thread.h"
#include "engine/core/waits.h"
#include "engine/draw/picture_library.h"
#include "engine/draw/renderer.h"
#include "engine/scene/display.h"
#include "platform/files.h"

namespace mm {
namespace {

constexpr float kBandShape = 0.56f;
// On a screen of this shape an offset moves the band by just that much; on taller ones, by more.
constexpr float kReferenceShape = 1.77f;
// The picture is of a frame as it is drawn, with the rasters that are ready by then. Frames before
// it let the workers make those under way, for a few frames at most, so that the picture is still
// of the moment asked for.
constexpr int kMostFramesForPictures = 10;

}  // namespace

Rect Screenshooter::CroppedBand(Vec2 screenSize, float offset) {
  const float height = std::min(std::floor(screenSize.x * kBandShape), screenSize.y);
  const float drop = (screenSize.y / screenSize.x - kReferenceShape + 1) * offset;
  const float bottom = std::clamp(screenSize.y / 2 - drop, 0.f, screenSize.y - height);
  return {{0, bottom}, {screenSize.x, bottom + height}};
}

Task<> Screenshooter::TakeCroppedScreenshot(std::string fileName, float offset) {
  co_await WaitEndOfFrame();
  const Rect canvas = Display().CanvasRect();
  const Rect band = CroppedBand(canvas.Size(), offset);
  co_await Save(fileName + ".png", {canvas.min + band.min, canvas.min + band.max});
  Destroy();
}

Task<> Screenshooter::TakeScreenshot(std::string fileName) {
  co_await WaitFrames();
  co_await Save(fileName, Display().CanvasRect());
  Destroy();
}

Task<> Screenshooter::Save(std::string fileName, Rect area) {
  const auto path = Get<AssetDownloader>().GetResourcePath(fileName);
  co_await WaitUntil([this, frames = 0]() mutable {
    return Pictures().IsIdle() || ++frames > kMostFramesForPictures;
  });
  // The frame that the player sees is read back as it is drawn, so that the picture costs the
  // main thread a copy of the band rather than a frame drawn twice.
  Bitmap frame = co_await Application().Drawing().ReadBack(area);
  bool written = false;
  if (path && !frame.IsEmpty()) {
    written = co_await OffMainThread([path = *path, frame = std::move(frame)] {
      return WriteFileAtomically(path, frame.EncodePng());
    });
  }
  if (!written) {
    AppLog::ToFirebase(*this, "Screenshot failed: " + fileName);
    co_return;
  }
  Get<AssetDownloader>().NoteWritten(*path);
  Pictures().Forget(path->string());
}

}  // namespace mm
