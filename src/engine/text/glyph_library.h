#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/worker_pool.h"
#include "engine/draw/asking.h"
#include "engine/pictures/raster_cache.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_list.h"

namespace mm {

class AssetStore;
class FrameBudget;
class Region;
class Renderer;

// A character rasterised at one size step, or its outline.
struct Glyph {
  // Null until a worker has made it, and for a character with no ink.
  std::shared_ptr<Region> picture;
  // About the pen on the baseline, in multiples of the font's size.
  Rect box;
  bool isReady = false;
};

// What to draw for a character now.
struct GlyphLookup {
  // The glyph at the size asked for once it is ready; meanwhile the same character at the nearest
  // size made before, or null.
  std::shared_ptr<const Glyph> glyph;
  bool isWaiting = false;
};

// Rasterises characters on worker threads, at a few size steps, and keeps each while texts show it.
//
// Rasterising a character took a tenth of a millisecond of the main thread, and a title that grew
// through its size steps took milliseconds of a frame. Workers with fonts of their own make them
// now, as they make pictures: a frame waits a few milliseconds for characters that have nothing to
// stand in for them, and shows the rest at another size for a frame or two.
class GlyphLibrary {
 public:
  // The frame's budget decides how long a frame waits for characters and hands them on; `cache`
  // keeps the list of the characters that a window's first frame asks for.
  GlyphLibrary(const Fonts& fonts, const FrameBudget& budget, RasterCache cache);
  GlyphLibrary(const GlyphLibrary&) = delete;
  ~GlyphLibrary();

  // Has each worker open its faces, so that the first characters asked for wait for no file.
  void OpenFontsAhead();
  // Starts the characters that the last run's first frame asked for, or in a first launch ever
  // those shipped for a canvas of `pixelsPerUnit`, as the picture library starts its rasters: done
  // while the window opens, so that the first frame finds them made.
  void StartAhead(const AssetStore& assets, float pixelsPerUnit);
  // Once the renderer has the window: waits until `deadline` at the latest for the characters
  // under way, such as those that `StartAhead` started, and hands it all that is ready, so that the
  // first frame finds them on their pages. Notes what is asked for from then on until
  // `KeepFirstFrameAsked`.
  void ShowStartedAhead(Renderer& renderer, std::chrono::steady_clock::time_point deadline);
  // At the end of the window's first frame: keeps what it asked for, for the next run's
  // `StartAhead`, unless that is what this run started ahead. Writes the list on a worker.
  void KeepFirstFrameAsked();
  // `pixels` is the font's size on the screen; `outline` a fraction of it, 0 for the character. A
  // frame that draws a character with nothing to stand in for it waits a little for it, even if it
  // was asked for ahead; one asked for ahead is not waited for by the frame that asks.
  GlyphLookup Find(Typeface typeface, char32_t character, float pixels, float outline,
                   Asking asking = Asking::ToDraw);
  // Hands the renderer what the workers have made, for a share of a frame's time.
  void TakeReady(Renderer& renderer);
  // Waits until the budget's clock reaches `deadline` for the characters asked for that have
  // nothing to stand in for them, and tells whether any became ready.
  bool AwaitNew(Renderer& renderer, std::chrono::steady_clock::time_point deadline);
  // Blocks until every character under way is ready.
  void WaitForAll(Renderer& renderer);
  // Frees the glyphs that no text holds.
  void ReleaseUnused();
  // Frees those that no text has held for `kSweepsToForget` calls in a row, so that a number that
  // counts, or a text that comes and goes, does not make its characters again.
  void ReleaseIdle();

  // How many glyphs have been rasterised so far.
  int MadeCount() const { return _made; }
  // How many lookups so far answered with a character that is still being made. What got none of
  // them draws the same once it arrives.
  int UnsettledAnswers() const { return _unsettledAnswers; }

  static constexpr int kSweepsToForget = 15;

 private:
  struct Kept {
    std::shared_ptr<Glyph> glyph;
    int idleSweeps = 0;
  };
  struct Pending {
    std::shared_ptr<Glyph> glyph;
    std::future<GlyphBitmap> bitmap;
    Waiter waiter;
  };

  std::shared_ptr<Glyph> Ready(std::uint64_t key) const;
  std::shared_ptr<const Glyph> StandIn(Typeface typeface, char32_t character, int size,
                                       float outline) const;
  void Start(const std::shared_ptr<Glyph>& glyph, const GlyphRequest& request, Waiter waiter);
  void NoteFirstFrameAsked(const GlyphRequest& request);
  // For a frame that draws the glyph: if it was asked for ahead, it is waited for now.
  void AwaitAskedAhead(const Glyph& glyph);
  bool TakeFinished(Renderer& renderer, bool withinBudget);

  const FrameBudget& _budget;
  const RasterCache _cache;
  std::vector<GlyphRequest> _startedAhead;
  // From the window's taking until its first frame has batched.
  bool _notesFirstFrame = false;
  std::vector<GlyphRequest> _firstFrameAsked;
  // Waited for as the library goes, so that a run that ends at once keeps it too.
  std::future<void> _keepingFirstFrame;
  std::unordered_map<std::uint64_t, Kept> _glyphs;
  std::vector<Pending> _pending;
  int _made = 0;
  int _unsettledAnswers = 0;
  size_t _nextWorker = 0;
  // Each used only on the worker of the same index.
  std::vector<std::unique_ptr<Fonts>> _fonts;
  // Last, so that they finish their jobs before the fonts go.
  std::vector<std::unique_ptr<WorkerPool>> _workers;
};

}  // namespace mm
