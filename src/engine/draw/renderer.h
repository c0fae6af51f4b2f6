#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/frame_budget.h"
#include "engine/core/waits.h"
#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/opaque_covers.h"
#include "engine/draw/painter.h"

struct SDL_Texture;

namespace mm {

class HeapRoom;
class Window;

// Where the main thread's part of frames went by the clock, besides updating: the first places to
// look for a long frame.
struct FrameCosts {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  // From gathering the scene's items until the frame is handed to the renderer, with the waits and
  // the uploads.
  Milliseconds batching{};
  // For pictures and glyphs that other threads make.
  Milliseconds waiting{};
  // Handing pictures to the renderer's textures, and making those textures.
  Milliseconds uploading{};
};

// Draws the scene tree into a window. An app without one runs just the same, unseen.
class Renderer {
 public:
  // How often the pictures that no node has shown for a while are freed. A popup's pictures would
  // otherwise outlive it until the next screen, and a player may stay on one screen for hours of
  // popups. A sweep costs a few microseconds; the heap's free pages go back once its frame is
  // presented.
  static constexpr int kFramesBetweenSweeps = 120;

  explicit Renderer(App& app);
  ~Renderer();

  // Room for the first page of pictures of a phone's window and the first screen's textures of
  // their own, which the graphics driver clears as it makes them, at 4 bytes a pixel. Half a page
  // more than the page: with a quarter, the textures of a launch whose pictures were still being
  // made, under load, came to fresh pages in three launches of six.
  static constexpr std::size_t kFirstTexturesRoomBytes = (2048 * 2048 + 2048 * 1024) * 4;

  // Once; the window must outlive the app. The first textures are made in the room given, where
  // they fit.
  void Attach(Window& window, HeapRoom* firstTexturesRoom = nullptr);
  bool IsAttached() const { return _renderer != nullptr; }

  // Batches a frame for the window's next `Present`; returns the number of draw calls.
  int DrawFrame();
  // Does all the work of a frame but the filling of pixels, which is slow without a graphics card.
  int RehearseFrame();
  // The pixels of the frame drawn last; ask before it is presented.
  Bitmap ReadPixels(const Rect& canvasArea) const;
  // The pixels of a part of the canvas as the next frame shows them, without drawing one more:
  // `Bitmap pixels = co_await Drawing().ReadBack(area);`. That frame is drawn into a texture, which
  // then fills the window and is read at the frame after, once the rasteriser has finished it, so
  // that the main thread neither draws twice nor waits for the pixels. A frame that would only be
  // rehearsed is drawn whole for it. Empty without a window.
  Pending<Bitmap> ReadBack(const Rect& canvasArea);
  // Whether a read-back waits for frames to be drawn.
  bool AwaitsFrame() const { return !_readBacks.empty() || _capture.texture; }
  // Whether a frame has been batched in the window, whole or rehearsed.
  bool HasBatchedFrame() const { return _frame > 0; }
  // Only while attached, as in a node's `Draw`. Null for an empty bitmap.
  std::shared_ptr<Region> Upload(const Bitmap& bitmap);
  std::shared_ptr<Region> Upload(const FramedBitmap& framed);
  // Makes ahead the texture that a large picture of that size in pixels will need, when it
  // arrives, and tells whether it needs one of its own. Only while attached.
  bool ReserveTexture(Vec2 pictureSize);
  // Makes between frames the texture of its own that a large picture of that size in pixels on a
  // screen still to come will most likely need. Only while attached.
  void ReserveTextureAhead(Vec2 pictureSize);
  // Makes the textures kept for screens to come, such as the one for each level's backdrop, once
  // this frame is presented: made as the window was taken, they held up its first frame, and a
  // first screen that waits, such as a splash, has frames to spare. Without this call, the first
  // picture that one fits makes it.
  void MakeKeptTextures() { _makesKept = true; }
  // Frees the pictures and glyphs that no node shows any more, and gives their pages back: at once
  // without a window, else once the frame is presented.
  void ReleaseUnused();
  // The frame batched last is on the screen. Frees a texture that the sweeps let go, gives the
  // heap's free pages back, makes the textures reserved or to keep and hands the pictures and
  // characters that are ready to their textures, while the main thread waits for the next refresh
  // anyway.
  void Presented();
  // The pixels of every texture alive. Only while attached.
  std::size_t TextureBytes() const { return _atlas->TextureBytes(); }
  // The pixels that the last frame filled, in windows' worth. Only while attached.
  float FilledWindows() const;
  // Whether the frame batched last was submitted with every pixel of the canvas open to the
  // rasteriser, as the renderer's clip then stood, rather than rehearsed into one, and has been
  // presented since: what a figure of a whole frame stands on. Only while attached.
  bool PresentedWholeFrame() const { return _shown.isWhole && _shown.isPresented; }
  // The pictures whose opaque middle leaves out what is drawn under it.
  OpaqueCovers& Covers() { return _covers; }
  // What the frames batched since the last call cost, which it starts again from nothing.
  FrameCosts TakeCosts() { return std::exchange(_costs, {}); }

 private:
  struct ReadBackRequest {
    Rect area;
    Pending<Bitmap> pixels;
  };
  // A frame drawn into a texture of its own, for the read-backs that asked for it.
  struct Capture {
    SDL_Texture* texture = nullptr;
    std::vector<ReadBackRequest> requests;
  };
  // What became of the frame batched last.
  struct Shown {
    bool isWhole = false, isPresented = false;
  };
  // Where the frame batched last must be batched again from, once what is under way arrives.
  struct Redraw {
    size_t item;
    Painter::Mark mark;
  };

  // The first page and the textures of their own that the first screen needs.
  void MakeFirstTextures();
  void ShowStartedAhead();
  // At once without a window, else once the frame is presented.
  void ReturnFreePagesOnceShown();
  int FinishFrame(bool isWhole);
  void PrepareWholeFrame();
  bool ClipsCanvas() const;
  int BatchFrame();
  void BatchItems();
  void BatchItemsFrom(size_t first);
  void DrawItemsFrom(size_t first);
  void BatchAgain();
  void BatchAllUnlessHidden();
  void KeepHidingNode();
  size_t FirstItemShown() const;
  int UnsettledAnswers() const;
  void BeginCapture();
  void EndCapture();
  void ServeCapture();
  void ResolveCaptured();

  App& _app;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<Atlas> _atlas;
  std::shared_ptr<Region> _white, _disc;
  std::unique_ptr<Painter> _painter;
  DrawList _list;
  OpaqueCovers _covers;
  std::vector<ReadBackRequest> _readBacks;
  Capture _capture;
  bool _isFirstFrame = true;
  // How long taking the window waited for the rasters started ahead, which the first frame's waits
  // then have less of their budget for.
  FrameBudget::Clock::duration _waitedBeforeFirstFrame{};
  // Whether the heap's free pages are handed back once the frame is presented.
  bool _returnsFreePages = false;
  bool _makesKept = false;
  // The node that hid the whole canvas in the frame batched last: the items under it are likely
  // hidden in this one too.
  Ref<Node> _hidingNode;
  // The first item from which the frame is batched, and the first one drawn with a picture or a
  // character that was still being made.
  size_t _batchedFrom = 0;
  std::optional<Redraw> _redraw;
  Shown _shown;
  int _frame = 0, _framesSinceSweep = 0;
  FrameCosts _costs;
};

}  // namespace mm
