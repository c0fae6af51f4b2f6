#include "engine/text/glyph_library.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/core/frame_budget.h"
#include "engine/draw/renderer.h"
#include "engine/pictures/shipped_first_frame.h"

namespace mm {
namespace {

// The sizes at which characters are rasterised, so that a text that grows or shrinks makes its
// characters at a few sizes only.
constexpr int kSizes[] = {14, 20, 28, 40, 56, 80, 112, 160, 224};
// Two, so that a screen full of new words is ready in a frame or two.
constexpr int kWorkers = 2;
// What a frame spends handing ready characters to the renderer before it leaves the rest to the
// next one.
constexpr std::chrono::milliseconds kUploadingPerFrame{2};

// Small characters get more pixels than they cover, as they do not lie on the pixel grid.
int RasterPixels(float pixels) {
  constexpr float kSmall = 44;
  constexpr float kOversampling = 1.25f;
  const float wanted = pixels < kSmall ? pixels * kOversampling : pixels;
  return *std::lower_bound(std::begin(kSizes), std::end(kSizes) - 1, wanted);
}

int OutlinePixels(float outline, int size) {
  return outline > 0 ? std::max<int>(std::lround(outline * size), 1) : 0;
}

std::uint64_t KeyOf(Typeface typeface, char32_t character, std::uint64_t pixels,
                    std::uint64_t outline) {
  return character | pixels << 32 | outline << 44 | static_cast<std::uint64_t>(typeface) << 56;
}

// A list that a run kept is the player's file, which a full disk or a stray write may leave in any
// state: only what `Find` could have asked for is started from it.
bool CouldBeAskedFor(const GlyphRequest& request) {
  constexpr char32_t kLastCharacter = 0x10ffff;
  return std::ranges::find(kSizes, request.pixels) != std::end(kSizes) &&
         request.outlinePixels <= request.pixels && request.character <= kLastCharacter;
}

bool IsReady(const std::future<GlyphBitmap>& bitmap) {
  return bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

GlyphLibrary::GlyphLibrary(const Fonts& fonts, const FrameBudget& budget, RasterCache cache)
    : _budget(budget), _cache(std::move(cache)) {
  for (int i = 0; i < kWorkers; ++i) {
    _fonts.push_back(fonts.ForAnotherThread());
    _workers.push_back(std::make_unique<WorkerPool>(1));
  }
}

GlyphLibrary::~GlyphLibrary() {
  if (_keepingFirstFrame.valid()) _keepingFirstFrame.wait();
}

void GlyphLibrary::OpenFontsAhead() {
  for (size_t worker = 0; worker < _workers.size(); ++worker)
    _workers[worker]->Run([&fonts = *_fonts[worker]] { fonts.OpenTextFacesAhead(); });
}

void GlyphLibrary::StartAhead(const AssetStore& assets, float pixelsPerUnit) {
  _startedAhead = ParseGlyphList(_cache.FirstFrameGlyphsAsked());
  // A first launch ever has kept nothing, and its first frame is the splash's, which every first
  // launch shows alike.
  if (_startedAhead.empty())
    _startedAhead = ParseGlyphList(ShippedFirstFrameGlyphs(assets, pixelsPerUnit));
  for (const GlyphRequest& ahead : _startedAhead) {
    if (!CouldBeAskedFor(ahead)) continue;
    const auto [kept, isNew] = _glyphs.try_emplace(
        KeyOf(ahead.typeface, ahead.character, ahead.pixels, ahead.outlinePixels));
    if (!isNew) continue;
    kept->second.glyph = std::make_shared<Glyph>();
    Start(kept->second.glyph, ahead, Waiter::FirstDrawing);
  }
}

// Handing the first screen's characters to their pages in its first frame's batching, and
// batching again for them, took a tenth of a millisecond of that frame and a millisecond or two by
// the clock: those started while the window opened are handed over here, beside its pictures.
void GlyphLibrary::ShowStartedAhead(Renderer& renderer,
                                    std::chrono::steady_clock::time_point deadline) {
  for (const Pending& pending : _pending)
    _budget.Await(pending.bitmap, deadline);
  TakeFinished(renderer, false);
  _notesFirstFrame = true;
}

void GlyphLibrary::KeepFirstFrameAsked() {
  if (!std::exchange(_notesFirstFrame, false) || _firstFrameAsked == _startedAhead) return;
  _keepingFirstFrame = _workers.front()->Run(
      [cache = _cache, list = GlyphListText(std::exchange(_firstFrameAsked, {}))] {
        cache.KeepFirstFrameGlyphsAsked(list);
      });
}

void GlyphLibrary::NoteFirstFrameAsked(const GlyphRequest& request) {
  if (_notesFirstFrame && std::ranges::find(_firstFrameAsked, request) == _firstFrameAsked.end())
    _firstFrameAsked.push_back(request);
}

std::shared_ptr<Glyph> GlyphLibrary::Ready(std::uint64_t key) const {
  const auto kept = _glyphs.find(key);
  return kept != _glyphs.end() && kept->second.glyph->isReady ? kept->second.glyph : nullptr;
}

GlyphLookup GlyphLibrary::Find(Typeface typeface, char32_t character, float pixels, float outline,
                               Asking asking) {
  const int size = RasterPixels(pixels);
  const GlyphRequest request{typeface, character, size, OutlinePixels(outline, size)};
  NoteFirstFrameAsked(request);
  const auto [kept, isNew] =
      _glyphs.try_emplace(KeyOf(typeface, character, size, request.outlinePixels));
  std::shared_ptr<Glyph>& glyph = kept->second.glyph;
  if (isNew) glyph = std::make_shared<Glyph>();
  if (glyph->isReady) return {glyph, false};
  auto standIn = StandIn(typeface, character, size, outline);
  if (isNew) {
    Start(glyph, request, standIn ? Waiter::None : WaiterOf(asking));
  } else if (asking == Asking::ToDraw && !standIn) {
    AwaitAskedAhead(*glyph);
  }
  ++_unsettledAnswers;
  return {std::move(standIn), true};
}

// The nearest size, and of two as near the larger, which looks the sharper.
std::shared_ptr<const Glyph> GlyphLibrary::StandIn(Typeface typeface, char32_t character, int size,
                                                   float outline) const {
  const int wanted = std::distance(std::begin(kSizes), std::ranges::find(kSizes, size));
  for (int distance = 1; distance < static_cast<int>(std::size(kSizes)); ++distance) {
    for (const int step : {wanted + distance, wanted - distance}) {
      if (step < 0 || step >= static_cast<int>(std::size(kSizes))) continue;
      const int other = kSizes[step];
      if (auto glyph = Ready(KeyOf(typeface, character, other, OutlinePixels(outline, other))))
        return glyph;
    }
  }
  return nullptr;
}

void GlyphLibrary::Start(const std::shared_ptr<Glyph>& glyph, const GlyphRequest& request,
                         Waiter waiter) {
  const size_t worker = std::exchange(_nextWorker, (_nextWorker + 1) % _workers.size());
  Fonts& fonts = *_fonts[worker];
  _pending.push_back({glyph, _workers[worker]->Run([&fonts, request] {
                        return fonts.Rasterize(request.typeface, request.character, request.pixels,
                                               request.outlinePixels);
                      }),
                      waiter});
  ++_made;
}

void GlyphLibrary::AwaitAskedAhead(const Glyph& glyph) {
  for (Pending& pending : _pending) {
    if (pending.glyph.get() == &glyph && pending.waiter == Waiter::FirstDrawing)
      pending.waiter = Waiter::ThisFrame;
  }
}

bool GlyphLibrary::TakeFinished(Renderer& renderer, bool withinBudget) {
  const auto deadline = _budget.Now() + kUploadingPerFrame;
  bool tookAny = false;
  for (auto pending = _pending.begin(); pending != _pending.end();) {
    if (withinBudget && _budget.Now() >= deadline) break;
    if (!IsReady(pending->bitmap)) {
      ++pending;
      continue;
    }
    GlyphBitmap made = pending->bitmap.get();
    Glyph& glyph = *pending->glyph;
    glyph.picture = renderer.Upload(made.framed);
    glyph.box = made.box;
    glyph.isReady = true;
    pending = _pending.erase(pending);
    tookAny = true;
  }
  return tookAny;
}

void GlyphLibrary::TakeReady(Renderer& renderer) { TakeFinished(renderer, true); }

bool GlyphLibrary::AwaitNew(Renderer& renderer, std::chrono::steady_clock::time_point deadline) {
  bool awaited = false;
  for (Pending& pending : _pending) {
    if (pending.waiter != Waiter::ThisFrame) continue;
    pending.waiter = Waiter::None;
    _budget.Await(pending.bitmap, deadline);
    awaited = true;
  }
  return awaited && TakeFinished(renderer, true);
}

void GlyphLibrary::WaitForAll(Renderer& renderer) {
  for (const Pending& pending : _pending)
    pending.bitmap.wait();
  TakeFinished(renderer, false);
}

void GlyphLibrary::ReleaseUnused() {
  std::erase_if(_glyphs, [](const auto& entry) {
    const Glyph& glyph = *entry.second.glyph;
    return glyph.isReady && entry.second.glyph.use_count() <= 1;
  });
}

void GlyphLibrary::ReleaseIdle() {
  for (auto entry = _glyphs.begin(); entry != _glyphs.end();) {
    Kept& kept = entry->second;
    const bool isHeld = !kept.glyph->isReady || kept.glyph.use_count() > 1;
    kept.idleSweeps = isHeld ? 0 : kept.idleSweeps + 1;
    entry = kept.idleSweeps > kSweepsToForget ? _glyphs.erase(entry) : std::next(entry);
  }
}

}  // namespace mm
