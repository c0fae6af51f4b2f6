#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/opaque_covers.h"

namespace mm {

struct Vertex {
  Vec2 position{0};
  // In the picture, from (0, 0) at its bottom left to (1, 1).
  Vec2 uv{0};
  Color color;
};

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

// What a node draws with. It takes shapes in the node's own space, cuts them to the clips above
// the node, leaves out what an opaque cover drawn after the node hides, and batches them by
// texture.
class Painter {
 public:
  // How far a frame has been batched, to go back to.
  struct Mark {
    size_t batches = 0, vertices = 0, indices = 0, firstShownBatch = 0;
    const DrawItem* hidingItem = nullptr;
  };

  Painter(SDL_Renderer* renderer, const Region& white, const Region& disc)
      : _renderer(renderer), _white(white), _disc(disc) {}

  // Starts afresh, dropping what was batched since the last `EndFrame`. A frame that is batched
  // again, with the pictures that became ready meanwhile, keeps its number. The covers are those
  // found among the list's items, and both outlive the frame's batching.
  void BeginFrame(const DisplayInfo& display, const DrawList& list,
                  const std::vector<Cover>& covers, int frame);
  void BeginItem(const DrawItem& item);
  Mark Batched() const {
    return {_batches.size(), _vertices.size(), _indices.size(), _firstShownBatch, _hidingItem};
  }
  // Drops what was batched since the mark, as if it had never been.
  void RewindTo(const Mark& mark);
  // Returns the frame's number of draw calls.
  int EndFrame();
  // The pixels that the frame ended last filled in the window, in windows' worth: what a software
  // rasteriser spends nearly all of a frame on.
  float FilledWindows() const;
  // The item that drew the last shape to hide the whole canvas since `BeginFrame`, or null: what
  // was batched before it is not submitted.
  const DrawItem* HidingItem() const { return _hidingItem; }

  const Rect& NodeRect() const { return _item->rect; }
  const Transform& NodeTransform() const { return _item->transform; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  float RestingPixelsPerUnit() const { return _item->restingScale * _pixelsPerCanvasUnit; }
  int Frame() const { return _frame; }
  // Whether any of a rectangle would show.
  bool CanSee(const Rect& rect) const;
  const Region& White() const { return _white; }
  // A white circle with a smooth edge.
  const Region& Disc() const { return _disc; }

  // These two hold for the rest of the node.
  void SetAdditive(bool additive) { _additive = additive; }
  void UseGlobalSpace() { _transform = {}; }

  void Quad(const Region& picture, const Rect& rect, Color color, const Rect& part = kWholePicture);
  void GradientQuad(const Region& picture, const Rect& rect, Color top, Color bottom,
                    const Rect& part = kWholePicture);
  void ConvexPolygon(const Region& picture, std::span<const Vertex> corners);

 private:
  struct PackedVertex {
    Vec2 position, uv;
    std::array<std::uint8_t, 4> color;
  };
  struct Batch {
    std::shared_ptr<AtlasPage> page;
    size_t firstVertex, firstIndex;
  };

  void CutToClips();
  bool IsCovered() const;
  std::optional<Rect> HoleWorthCutting() const;
  bool IsUprightRectangle() const;
  void AppendAround(const Region& picture, const Rect& hole, bool hidesCanvas);
  bool TakeOutlineOf(const ClipShape& clip);
  Rect ShapeBounds() const;
  static bool LiesLeftOf(const Rect& rect, Vec2 from, Vec2 to);
  bool CutAlong(Vec2 from, Vec2 to);
  float PixelsPerUnitOf(const DrawItem& item) const;
  bool HidesCanvas(const Region& picture) const;
  void Append(const Region& picture, bool hidesCanvas);
  void AppendVertices(const Rect& coordinates);
  float FilledPixels(const Batch& batch, const Batch& next) const;
  void Submit(const Batch& batch, const Batch& next) const;

  SDL_Renderer* _renderer;
  const Region& _white;
  const Region& _disc;
  const DrawList* _list = nullptr;
  const DrawItem* _item = nullptr;
  // The covers drawn after the item at hand.
  std::span<const Cover> _coversOver;
  const std::vector<Cover>* _covers = nullptr;
  Transform _transform, _toWindow;
  Rect _canvas;
  // The canvas in the window's pixels.
  Rect _window;
  float _pixelsPerCanvasUnit = 1;
  // The node's, found once for the many shapes of a board's stamps or an emitter's particles.
  float _pixelsPerUnit = 1;
  int _frame = 0;
  bool _additive = false;

  std::vector<Vertex> _shape, _cutShape;
  std::vector<Batch> _batches;
  // The batch that begins with the last shape to hide the whole canvas: those before it would be
  // rasterised for nothing, which on a software renderer is nearly all of a frame's cost.
  size_t _firstShownBatch = 0;
  const DrawItem* _hidingItem = nullptr;
  std::vector<PackedVertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace mm
