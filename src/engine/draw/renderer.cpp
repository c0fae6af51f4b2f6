#include "engine/draw/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/app.h"
#include "engine/draw/capture.h"
#include "engine/draw/painter.h"
#include "engine/draw/picture_library.h"
#include "engine/draw/target_texture.h"
#include "engine/scene/display.h"
#include "engine/text/glyph_library.h"
#include "engine/window/window.h"
#include "platform/heap.h"

namespace mm {
namespace {

constexpr SDL_Color kBarColor{0x14, 0x05, 0x2E, 0xFF};
constexpr int kDiscSize = 32;
// How long a frame waits for the new pictures that it shows, within its budget. Whatever takes
// longer shows in a later frame, so that opening a screen never stalls.
constexpr std::chrono::milliseconds kPicturePatience{8};
// How far ahead of the item being batched its node is asked for: far enough for its memory to
// arrive meanwhile, with few enough in flight that none is pushed out again.
constexpr size_t kItemsAskedAhead = 6;

Bitmap WhitePixel() {
  Bitmap bitmap({1, 1});
  bitmap.At(0, 0) = {255, 255, 255, 255};
  return bitmap;
}

Bitmap SmoothDisc() {
  constexpr float kRadius = kDiscSize / 2.f;
  constexpr float kEdge = 2;
  Bitmap bitmap(Vec2i{kDiscSize});
  for (int y = 0; y < kDiscSize; ++y) {
    for (int x = 0; x < kDiscSize; ++x) {
      const float depth = kRadius - 0.5f - glm::length(Vec2(x, y) + 0.5f - kRadius);
      const auto level = static_cast<std::uint8_t>(255 * std::clamp(depth / kEdge, 0.f, 1.f));
      bitmap.At(x, y) = {level, level, level, level};
    }
  }
  return bitmap;
}

int PageSideFor(const DisplayInfo& display) {
  constexpr float kDenseWindow = 0.7f;
  return display.PixelsPerUnit() > kDenseWindow ? 4096 : 2048;
}

SDL_Rect InWindow(const DisplayInfo& display, const Rect& area) {
  const auto pixel = [&](Vec2 corner) {
    return glm::clamp(Vec2i(glm::round(display.CanvasToScreen(area.At(corner)))), Vec2i(0),
                      display.WindowSize());
  };
  const Vec2i topLeft = pixel(Anchor::TopLeft);
  const Vec2i size = glm::max(pixel(Anchor::BottomRight) - topLeft, Vec2i(0));
  return {topLeft.x, topLeft.y, size.x, size.y};
}

// Adds the clock's time from its making until it goes out of scope to a cost.
class CostTimer {
 public:
  explicit CostTimer(FrameCosts::Milliseconds& cost) : _cost(cost) {}
  ~CostTimer() { _cost += std::chrono::steady_clock::now() - _start; }
  CostTimer(const CostTimer&) = delete;
  CostTimer& operator=(const CostTimer&) = delete;

 private:
  FrameCosts::Milliseconds& _cost;
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace

Renderer::Renderer(App& app) : _app(app) {}

Renderer::~Renderer() {
  if (_capture.texture) SDL_DestroyTexture(_capture.texture);
}

void Renderer::Attach(Window& window, HeapRoom* firstTexturesRoom) {
  _renderer = window.NativeRenderer();
  if (firstTexturesRoom) {
    firstTexturesRoom->Use([&] { MakeFirstTextures(); });
  } else {
    MakeFirstTextures();
  }
  _disc = Upload(SmoothDisc());
  _painter = std::make_unique<Painter>(_renderer, *_white, *_disc);
  _isFirstFrame = true;
  ShowStartedAhead();
}

void Renderer::MakeFirstTextures() {
  _atlas = std::make_unique<Atlas>(_renderer, PageSideFor(_app.Display()));
  // The first upload makes the first page, before the textures of their own below, so that it
  // finds its room whole.
  _white = Upload(WhitePixel());
  // For a backdrop that covers the screen, such as each level's; made later, between frames.
  _atlas->KeepPageFor(Vec2(_app.Display().ScreenSize()) * PictureLibrary::MostOversize());
  // Making a texture of its own for each of the first screen's largest pictures took 3 ms of the
  // first frame's batching, most of it the graphics driver's: they are made here instead, beside
  // the first page, for the rasters started while the window opened.
  _app.Pictures().ReserveUnderway();
  _atlas->MakeReserved();
}

// Handing the first screen's rasters to their pages took a millisecond of the first frame's
// batching. Those started while the window opened, and their characters, are handed over here
// instead, waiting for them as that frame would have: the waits share one frame's budget.
void Renderer::ShowStartedAhead() {
  const FrameBudget& budget = _app.Budget();
  const auto start = budget.Now();
  _app.Pictures().ShowStartedAhead(start + FrameBudget::kWaitsEndBy);
  _app.Glyphs().ShowStartedAhead(*this, start + FrameBudget::kWaitsEndBy);
  _waitedBeforeFirstFrame = budget.Now() - start;
}

std::shared_ptr<Region> Renderer::Upload(const Bitmap& bitmap) {
  const CostTimer timer(_costs.uploading);
  return bitmap.IsEmpty() ? nullptr : _atlas->Add(bitmap);
}

std::shared_ptr<Region> Renderer::Upload(const FramedBitmap& framed) {
  const CostTimer timer(_costs.uploading);
  return framed.IsEmpty() ? nullptr : _atlas->Add(framed);
}

bool Renderer::ReserveTexture(Vec2 pictureSize) {
  const CostTimer timer(_costs.uploading);
  return _atlas->Reserve(pictureSize);
}

void Renderer::ReserveTextureAhead(Vec2 pictureSize) { _atlas->ReserveAhead(pictureSize); }

float Renderer::FilledWindows() const { return _painter->FilledWindows(); }

void Renderer::ReleaseUnused() {
  _app.Pictures().ReleaseUnused();
  _app.Glyphs().ReleaseUnused();
  // Rasterising leaves megabytes of holes in the heap, which the C library would keep. A run
  // without a window leaves them too, and keeps its heap as the game does. They are handed back
  // on the main thread rather than on a worker: that holds the lock of each heap in turn, the main
  // thread's among them, and a worker that the system set aside meanwhile on a busy machine held
  // up the main thread's next allocation for as long as a tenth of a second.
  ReturnFreePagesOnceShown();
}

void Renderer::ReturnFreePagesOnceShown() {
  // With a window, once the frame is presented, while the main thread waits for the refresh.
  if (IsAttached()) {
    _returnsFreePages = true;
  } else {
    ReturnFreePages();
  }
}

void Renderer::Presented() {
  if (!IsAttached()) return;
  _shown.isPresented = true;
  _atlas->FreeLetGo();
  // After the textures let go are freed, whose pixels are in the heap too.
  if (std::exchange(_returnsFreePages, false)) ReturnFreePages();
  _app.Pictures().ReserveFoundAhead();
  _atlas->MakeReserved();
  if (std::exchange(_makesKept, false)) _atlas->MakeKept();
  // What the workers finished while the frame was batched and presented goes to its textures now,
  // rather than in the next frame's batching: it shows in that frame either way.
  _app.Pictures().TakeReady();
  _app.Glyphs().TakeReady(*this);
}

int Renderer::DrawFrame() {
  if (!IsAttached()) return 0;
  ServeCapture();
  return FinishFrame(true);
}

int Renderer::RehearseFrame() {
  if (!IsAttached()) return 0;
  ServeCapture();
  return FinishFrame(!_readBacks.empty());
}

int Renderer::FinishFrame(bool isWhole) {
  constexpr SDL_Rect kOnePixel{0, 0, 1, 1};
  const bool captures = !_readBacks.empty();
  if (captures) BeginCapture();
  if (isWhole) {
    PrepareWholeFrame();
  } else {
    SDL_RenderSetClipRect(_renderer, &kOnePixel);
  }
  const int drawCalls = BatchFrame();
  _shown = {.isWhole = !ClipsCanvas()};
  if (captures) EndCapture();
  return drawCalls;
}

// Read from the renderer itself, as the frame's triangles were submitted under it, so that a frame
// cut down by any path is not taken for a whole one.
bool Renderer::ClipsCanvas() const {
  if (!SDL_RenderIsClipEnabled(_renderer)) return false;
  SDL_Rect clip, open;
  SDL_RenderGetClipRect(_renderer, &clip);
  const DisplayInfo& display = _app.Display();
  const SDL_Rect canvas = InWindow(display, display.CanvasRect());
  return !SDL_IntersectRect(&clip, &canvas, &open) || !SDL_RectEquals(&open, &canvas);
}

void Renderer::PrepareWholeFrame() {
  SDL_SetRenderDrawColor(_renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(_renderer);
  const DisplayInfo& display = _app.Display();
  const SDL_Rect canvas = InWindow(display, display.CanvasRect());
  SDL_RenderSetClipRect(_renderer,
                        display.ScreenSize() == display.WindowSize() ? nullptr : &canvas);
}

Pending<Bitmap> Renderer::ReadBack(const Rect& canvasArea) {
  ReadBackRequest request{canvasArea, {}};
  if (IsAttached()) {
    _readBacks.push_back(request);
  } else {
    request.pixels.Resolve({});
  }
  return request.pixels;
}

// The frame goes to a texture of the window's size, so that its batches need no other place.
void Renderer::BeginCapture() {
  const Vec2i size = _app.Display().WindowSize();
  _capture.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       size.x, size.y);
  _capture.requests = std::exchange(_readBacks, {});
  if (_capture.texture && SDL_SetRenderTarget(_renderer, _capture.texture) != 0) {
    SDL_DestroyTexture(std::exchange(_capture.texture, nullptr));
  }
}

// Shows the texture in the window. Without one, the frame went to the window, whose pixels are read
// at once instead.
void Renderer::EndCapture() {
  if (!_capture.texture) return ResolveCaptured();
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetTextureBlendMode(_capture.texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(_renderer, _capture.texture, nullptr, nullptr);
}

// From the target at hand, the texture or the window.
void Renderer::ResolveCaptured() {
  for (const ReadBackRequest& request : std::exchange(_capture.requests, {}))
    request.pixels.Resolve(ReadPixels(request.area));
}

void Renderer::ServeCapture() {
  if (!_capture.texture) return;
  SDL_SetRenderTarget(_renderer, _capture.texture);
  ResolveCaptured();
  DestroyTargetTexture(_renderer, std::exchange(_capture.texture, nullptr));
}

int Renderer::BatchFrame() {
  const CostTimer timer(_costs.batching);
  ++_frame;
  if (++_framesSinceSweep == kFramesBetweenSweeps) {
    _framesSinceSweep = 0;
    _app.Pictures().ReleaseIdle();
    _app.Glyphs().ReleaseIdle();
    _atlas->ReleaseIdle();
    // The pictures decoded and uploaded since the last change of screen leave holes in the heap
    // too, and a player may stay on one screen for hours. A few tenths of a millisecond once the
    // frame is presented, after its update and batching.
    ReturnFreePagesOnceShown();
  }
  PictureLibrary& pictures = _app.Pictures();
  GlyphLibrary& glyphs = _app.Glyphs();
  pictures.BeginFrame();
  glyphs.TakeReady(*this);
  _list.Gather(_app.Stage(), _hidingNode.IsAlive() ? _hidingNode.Get() : nullptr);
  FrameBudget& budget = _app.Budget();
  const auto batchStart = budget.Now();
  BatchItems();
  const auto batchTime = budget.Now() - batchStart;
  // A picture that is ready in a frame's time shows in this frame rather than pops in the next. A
  // window that shows nothing yet has nothing to keep moving, so its first frame waits for all that
  // is left of its budget, less what taking the window waited. Neither waits past the budget,
  // which a long frame has spent already, nor batches again when that would make the frame longer
  // still: those show in the next.
  const bool isFirstFrame = std::exchange(_isFirstFrame, false);
  const auto waitEnd =
      isFirstFrame
          ? std::max(budget.WaitEnd() - std::exchange(_waitedBeforeFirstFrame, {}), budget.Now())
          : budget.WaitEnd(kPicturePatience);
  const auto waitStart = FrameBudget::Clock::now();
  const FrameCosts::Milliseconds uploadedBefore = _costs.uploading;
  bool hasNew = isFirstFrame ? pictures.FinishNew(waitEnd) : pictures.AwaitNew(waitEnd);
  hasNew |= glyphs.AwaitNew(*this, waitEnd);
  if (isFirstFrame) glyphs.KeepFirstFrameAsked();
  // Without the uploads of what arrived meanwhile.
  _costs.waiting += FrameBudget::Clock::now() - waitStart - (_costs.uploading - uploadedBefore);
  if (hasNew && budget.HasRoomFor(batchTime)) BatchAgain();
  const int drawCalls = _painter->EndFrame();
  budget.Drawn();
  return drawCalls;
}

// A page that covers the screen under it left that screen to be gathered and batched in every
// frame and then dropped, most of the work on a leaderboard. So the items under the node that hid
// the canvas in the frame before are left out of the gathering, batching starts at that node, and
// all is gathered and batched again from the first item when nothing from there on hides the
// canvas any more: what is submitted is the same either way. What is skipped keeps the pictures and
// characters that it holds, which a sweep frees only once no node holds them.
void Renderer::BatchItems() {
  BatchItemsFrom(FirstItemShown());
  BatchAllUnlessHidden();
  KeepHidingNode();
}

void Renderer::BatchAllUnlessHidden() {
  if (_painter->HidingItem()) return;
  const bool leftOut = _list.LeftOutUnderCover();
  if (leftOut) _list.Gather(_app.Stage());
  if (leftOut || _batchedFrom > 0) BatchItemsFrom(0);
}

void Renderer::BatchItemsFrom(size_t first) {
  _covers.Find(_list);
  _painter->BeginFrame(_app.Display(), _list, _covers.Found(), _frame);
  _batchedFrom = first;
  _redraw.reset();
  DrawItemsFrom(first);
}

// Notes the first item that asks for what is still being made: those before it draw the same
// once it has arrived.
void Renderer::DrawItemsFrom(size_t first) {
  const std::vector<DrawItem>& items = _list.Items();
  for (size_t i = first; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (i + kItemsAskedAhead < items.size()) AskForMemory(*items[i + kItemsAskedAhead].node);
    if (item.tint.a < kInvisible) continue;
    const Painter::Mark mark = _painter->Batched();
    const int unsettled = UnsettledAnswers();
    _painter->BeginItem(item);
    _app.Guarded([&] { DrawList::Draw(item, *_painter); });
    if (!_redraw && UnsettledAnswers() != unsettled) _redraw = Redraw{i, mark};
  }
}

// The frames in which a list's rows bring in their characters batched the whole screen twice. Only
// what follows the first item that had to make do without them is batched again, with what arrived,
// which submits what batching it all again would.
void Renderer::BatchAgain() {
  if (!_redraw) return;
  const Redraw redraw = *std::exchange(_redraw, std::nullopt);
  _painter->RewindTo(redraw.mark);
  DrawItemsFrom(redraw.item);
  BatchAllUnlessHidden();
  KeepHidingNode();
}

void Renderer::KeepHidingNode() {
  const DrawItem* hiding = _painter->HidingItem();
  _hidingNode = hiding ? hiding->node : nullptr;
}

int Renderer::UnsettledAnswers() const {
  return _app.Pictures().UnsettledAnswers() + _app.Glyphs().UnsettledAnswers();
}

size_t Renderer::FirstItemShown() const {
  if (!_hidingNode) return 0;
  const std::vector<DrawItem>& items = _list.Items();
  const auto found = std::ranges::find(items, _hidingNode.Get(), &DrawItem::node);
  return found == items.end() ? 0 : found - items.begin();
}

Bitmap Renderer::ReadPixels(const Rect& canvasArea) const {
  const SDL_Rect area = InWindow(_app.Display(), canvasArea);
  Bitmap bitmap({area.w, area.h});
  if (bitmap.IsEmpty()) return bitmap;
  SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       area.w * sizeof(Bitmap::Pixel));
  for (Bitmap::Pixel& pixel : bitmap.pixels)
    pixel.a = SDL_ALPHA_OPAQUE;
  return bitmap;
}

std::optional<Bitmap> CaptureFrame(App& app, std::optional<Rect> area) {
  Renderer& renderer = app.Drawing();
  if (!renderer.IsAttached()) return std::nullopt;
  // The second frame finds every node standing still, and so asks for it at its sharpest.
  renderer.RehearseFrame();
  renderer.RehearseFrame();
  app.Pictures().WaitForAll();
  app.Glyphs().WaitForAll(renderer);
  renderer.DrawFrame();
  Bitmap frame = renderer.ReadPixels(area.value_or(app.Display().CanvasRect()));
  if (frame.IsEmpty()) return std::nullopt;
  return frame;
}

std::optional<std::string> CapturePng(App& app, std::optional<Rect> area) {
  const std::optional<Bitmap> frame = CaptureFrame(app, area);
  if (!frame) return std::nullopt;
  return frame->EncodePng();
}

}  // namespace mm
