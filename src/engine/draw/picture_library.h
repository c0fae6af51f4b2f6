#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/worker_pool.h"
#include "engine/draw/asking.h"
#include "engine/draw/atlas.h"
#include "engine/draw/finding_ahead.h"
#include "engine/pictures/bitmap.h"
#include "engine/pictures/changed_picture.h"
#include "engine/pictures/raster_cache.h"

namespace mm {

class App;
class Fonts;
class PictureFinder;
class PictureSource;

// A picture's resource path, such as "icons/star". It may also be "emoji:" and an emoji, or the
// absolute path of a PNG or JPEG file. The empty path is no picture.
using Sprite = std::string;

// A rasterised copy of a picture, and how many sweeps in a row found that no node showed it.
struct KeptRaster {
  std::shared_ptr<Region> region;
  int idleSweeps = 0;
};

// A picture that is known to exist, with the copies rasterised so far.
struct PictureAsset {
  Sprite path;
  std::shared_ptr<PictureSource> source;
  Vec2 naturalSize{0};
  // The borders that keep their size when the picture is stretched.
  std::optional<Insets> slices;
  std::map<int, KeptRaster> rasters;
  // The levels being rasterised; the largest raster made so far stands in meanwhile.
  std::set<int> underway;

  bool IsUnderway() const { return !underway.empty(); }
};

// What was rasterised and handed to the renderer, for measuring. A picture made again at one size
// while its screen stays is work that keeping its raster would have saved.
struct RasterTally {
  int made = 0;
  // Each as its path and size, such as "kit/rays 512x512".
  std::vector<std::string> madeAgain;
  // Pictures whose document or file the main thread read itself, not found ahead by a worker.
  int readOnMainThread = 0;
};

// Finds pictures by path and rasterises them at the scale at which they are drawn.
//
// Rasterising is the one slow step of opening a screen: a screen full of new pictures took a
// tenth of a second. So every raster is made on worker threads, several at once, and a frame
// shows a picture only once its raster is ready. A picture with words or an emoji is made whole on
// a thread of its own with fonts of its own, since drawing an emoji took up to 20 ms of the main
// thread. Handing ready rasters to the renderer gets a few milliseconds of each frame, and the
// rest waits for the next. The frame that first asks for pictures waits a little for them, so that
// a screen of a few pictures still shows them all in its first frame.
class PictureLibrary {
 public:
  using Clock = std::chrono::steady_clock;

  explicit PictureLibrary(App& app);
  ~PictureLibrary();

  // Whether the path names a picture that can be drawn (for a file: one that decodes).
  bool Exists(const Sprite& path) { return Lookup(path) != nullptr; }
  // Forgets what was read, after the file behind an absolute path has changed, and what was found
  // ahead of it, which may be the file as it was.
  void Forget(const Sprite& path);
  // Makes `path` name a picture whose every raster is one of `from`'s, changed by `change` on the
  // thread that makes it. One path stands for one change: its rasters are kept on disk under it.
  // False, and nothing named, when `from` is missing.
  bool Derive(const Sprite& path, const Sprite& from, PixelChange change);

  // Null for a missing picture, which is a fault unless it is a downloaded file.
  std::shared_ptr<PictureAsset> Require(const Sprite& path);
  // The raster for drawing at that many pixels per natural unit. While it is being made: the
  // largest one made before, or null. A frame that draws a picture with nothing to stand in for it
  // waits a little for its raster, even if it was asked for ahead; one asked for ahead is not
  // waited for by the frame that asks, which does not show it.
  std::shared_ptr<Region> Raster(const std::shared_ptr<PictureAsset>& asset, float pixelsPerUnit,
                                 Asking asking = Asking::ToDraw);
  // Reads the SVG pictures of `folders` of "pictures/" (such as "hud"), and the files named by
  // their absolute paths in `files`, on a worker, for a screen that is about to open: the first
  // look-up of a picture reads its document and checks every number in it, or reads a file whole
  // and checks it, on the main thread, in the frame that shows it. What the call before found and
  // nothing looked up is dropped.
  void FindAhead(std::vector<std::string> folders, std::vector<Sprite> files = {});
  // Starts the rasters that the last run's first frame asked for, which this run's first screen
  // most likely asks for again, or in a first launch ever those shipped for its canvas's scale.
  // Done on the thread that makes the app while the window opens, so that the first frame finds
  // them made.
  void StartAhead();
  // Reserves the textures of the rasters under way, such as those that `StartAhead` started before
  // there was a renderer to reserve them in.
  void ReserveUnderway();
  // Notes which of the pictures asked for from now until the end of the next frame's batching need
  // a texture of their own, and keeps them under `screen` for the next run's `ReserveAhead`: the
  // screen that has just loaded asks for its pictures in that frame. What `ReserveAhead` has not
  // found for the screen by now is dropped, since it would be made after that frame made its own.
  void NoteTexturesAsked(std::string screen);
  // Has the renderer make, between frames, the textures of their own that the screen's first frame
  // asked for in the last run, which it most likely asks for again. Making them in that frame took
  // 3 to 5 ms of it on a software renderer; a screen that waits, such as a splash, has the time.
  // Their list is read and their pictures found on a worker, which took a tenth of a millisecond
  // of the splash's first frame; they are reserved once it has finished, by `ReserveFoundAhead`.
  void ReserveAhead(const std::string& screen);
  // Between frames, before the renderer makes what is reserved: reserves what `ReserveAhead` found,
  // once it has. Never waits.
  void ReserveFoundAhead();
  // Once the renderer has the window: waits until `end` at the latest for the rasters under way,
  // such as those that `StartAhead` started, and shows all that is ready, so that the first frame
  // finds them on their pages.
  void ShowStartedAhead(Clock::time_point end);
  // Starts a frame's batching: shows the rasters that are ready but the large ones that have a
  // stand-in, which wait for `TakeReady` once the frame is presented, and goes on with those put
  // off.
  void BeginFrame();
  // Shows the rasters that are ready, for a share of a frame's time.
  void TakeReady();
  // After asking for pictures that have nothing to stand in for them, waits until `end` at the
  // latest for those, and tells whether any raster became ready.
  bool AwaitNew(Clock::time_point end);
  // For a window's first frame: starts what was put off until `end`, waits until then at the latest
  // for every picture asked for that has nothing to stand in for it, and shows all that is ready.
  // Tells whether any raster became ready.
  bool FinishNew(Clock::time_point end);
  // Blocks until every raster under way is ready, and shows it.
  void WaitForAll();
  // Whether every picture asked for has been made and shown.
  bool IsIdle() const { return _pending.empty() && _putOff.empty(); }
  // How many rasters were handed out so far for a picture that had one under way, and so may be
  // handed out otherwise once it arrives. What asked for none of them draws the same after it.
  int UnsettledAnswers() const { return _unsettledAnswers; }
  // Frees what no node shows any more.
  void ReleaseUnused();
  // Frees what no node has shown for `kSweepsToForget` calls in a row. A picture that comes and
  // goes, such as an effect's, keeps its raster while its screen stays, and is not made again.
  void ReleaseIdle();

  // A minute and a half: a board's effects and pieces come and go over the minutes of its play,
  // and with half a minute dozens were rasterised again before its win.
  static constexpr int kSweepsToForget = 45;
  // How much larger than the pixels that it covers a large picture's raster may be: its sizes
  // come in steps.
  static float MostOversize();

  // What was made since the tally was last reset.
  const RasterTally& Tally() const { return _tally; }
  void ResetTally() { _tally = {}; }

 private:
  struct Request {
    std::shared_ptr<PictureAsset> asset;
    int level;
    Waiter waiter;
  };
  struct PendingRaster {
    std::shared_ptr<PictureAsset> asset;
    int level;
    std::future<FramedBitmap> bitmap;
    Waiter waiter;
    // The frame whose batching found it ready and left it for after that frame's presenting.
    std::optional<std::int64_t> leftInBatching;
  };
  // How much of what is ready a call hands to the renderer: within the frame's share of time, as
  // well as leaving a large raster that has a stand-in for after the frame is presented, or all.
  enum class Taking { WithinBudget, WhileBatching, All };

  using FoundSources = std::map<Sprite, std::shared_ptr<PictureSource>>;
  // What `ReserveAhead` reads and finds for a screen.
  struct TexturesFound {
    std::vector<RasterRequest> asked;
    FoundSources sources;
  };

  // `found` is the picture's source where it was found ahead.
  std::shared_ptr<PictureAsset> Lookup(const Sprite& path,
                                       std::shared_ptr<PictureSource> found = nullptr);
  // The source that `FindAhead` found for the path, once it has finished; null otherwise.
  std::shared_ptr<PictureSource> TakeFoundAhead(const Sprite& path);
  void Ask(const std::shared_ptr<PictureAsset>& asset, int level, Asking asking);
  // For a frame that draws the asset: what was asked for it ahead is waited for now.
  void AwaitAskedAhead(const PictureAsset& asset);
  void StartAheadAt(const std::shared_ptr<PictureAsset>& asset, int level);
  void Start(Request request);
  // Starts what was put off, in the order asked, until the frame budget's clock reaches `end`.
  void StartPutOff(Clock::time_point end);
  bool LeavesForPresent(PendingRaster& raster) const;
  bool TakeFinished(Taking taking);
  void Show(PendingRaster& raster);
  void Count(const PictureAsset& asset, int level, Vec2i size);
  // Notes the raster that the first frame in a window draws with, or waits for.
  void NoteFirstFrameAsked(const PictureAsset& asset, int level);
  void KeepFirstFrameAsked();
  void KeepTexturesAsked();

  App& _app;
  // Used only on `_fontWorker`.
  std::unique_ptr<Fonts> _fonts;
  std::unique_ptr<PictureFinder> _finder;
  RasterCache _cache;
  std::map<Sprite, std::shared_ptr<PictureAsset>> _assets;
  // Each is reported once.
  std::set<Sprite> _missing;
  FindingAhead<FoundSources> _findingAhead;
  // The files that `_findingAhead` reads.
  std::set<Sprite> _filesFindingAhead;
  FoundSources _foundAhead;
  // Asked for when this frame had spent its share of the main thread.
  std::deque<Request> _putOff;
  std::vector<PendingRaster> _pending;
  // The sizes made for each picture since the screen last changed, and how often.
  std::map<std::pair<const PictureAsset*, int>, int> _madeOnScreen;
  RasterTally _tally;
  int _unsettledAnswers = 0;
  // Frames batched so far.
  std::int64_t _batchings = 0;
  // What the first frame in a window draws with, noted until it has waited for its pictures, and
  // what was started ahead for it.
  std::vector<RasterRequest> _firstFrameAsked, _startedAhead;
  bool _keptFirstFrame = false;
  // What a screen's first frame asks for that needs a texture of its own, noted until the end of
  // the batching numbered `lastBatching`.
  struct TexturesAsked {
    std::string screen;
    std::int64_t lastBatching = 0;
    std::vector<RasterRequest> asked;
  };
  std::optional<TexturesAsked> _texturesAsked;
  FindingAhead<TexturesFound> _reservingAhead;
  // The screen that `_reservingAhead` finds for.
  std::string _reservingFor;
  // What `ReserveAhead` found kept, which need not be kept again.
  std::vector<RasterRequest> _texturesAhead;
  Clock::duration _preparedThisFrame{}, _uploadedThisFrame{};
  // Last, so that they finish their jobs before anything else goes.
  WorkerPool _fontWorker;
  WorkerPool _workers;
};

}  // namespace mm
