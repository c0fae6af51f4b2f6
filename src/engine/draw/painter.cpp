#include "engine/draw/painter.h"

#include <SDL.h>

#include <algorithm>

#include "engine/scene/display.h"

namespace mm {
namespace {

std::uint8_t Byte(float channel) { return std::clamp(channel, 0.f, 1.f) * 255 + 0.5f; }

constexpr size_t kParallelogramCorners = 4;
// How far, in canvas units, a corner may lie from where a parallelogram puts it, and a picture's
// coordinates from where even change across it puts them, or a clip's corner outside it as a share
// of its sides: well under what shows in a pixel.
constexpr float kCornerSlack = 0.01f, kShareSlack = 0.0001f;
// Of the canvas, how much of a shape a cover must hide for the shape to be drawn around it in
// pieces: below that, the pieces' corners and edges cost about what the pixels left out save.
constexpr float kHoleWorthCutting = 1.f / 16;

// The larger difference of the two coordinates.
float Gap(Vec2 a, Vec2 b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// The normal of a line that points to its left.
Vec2 Inward(Vec2 from, Vec2 to) { return {from.y - to.y, to.x - from.x}; }

}  // namespace

void Painter::BeginFrame(const DisplayInfo& display, const DrawList& list,
                         const std::vector<Cover>& covers, int frame) {
  _frame = frame;
  _covers = &covers;
  _batches.clear();
  _firstShownBatch = 0;
  _hidingItem = nullptr;
  _vertices.clear();
  _indices.clear();
  _list = &list;
  _canvas = display.CanvasRect();
  _pixelsPerCanvasUnit = display.PixelsPerUnit();
  _toWindow = {
      {_pixelsPerCanvasUnit, 0}, {0, -_pixelsPerCanvasUnit}, display.CanvasToScreen({0, 0})};
  _window = _toWindow.Bounds(_canvas);
}

void Painter::BeginItem(const DrawItem& item) {
  _item = &item;
  _pixelsPerUnit = PixelsPerUnitOf(item);
  _transform = item.transform;
  _additive = false;
  const size_t index = &item - _list->Items().data();
  const auto over = std::ranges::upper_bound(*_covers, index, {}, &Cover::item);
  _coversOver = {over, _covers->end()};
}

void Painter::RewindTo(const Mark& mark) {
  _batches.resize(mark.batches);
  _vertices.resize(mark.vertices);
  _indices.resize(mark.indices);
  _firstShownBatch = mark.firstShownBatch;
  _hidingItem = mark.hidingItem;
}

// Nothing is submitted earlier: a picture that is uploaded in the middle of a frame would make the
// renderer stop and draw all that it had been given.
int Painter::EndFrame() {
  const size_t end = _batches.size();
  _batches.push_back({nullptr, _vertices.size(), _indices.size()});
  for (size_t i = _firstShownBatch; i < end; ++i)
    Submit(_batches[i], _batches[i + 1]);
  return end - _firstShownBatch;
}

// Counted only when asked, from the batches that the frame kept: the game never asks. Only what
// lands in the window counts, as the rasteriser fills nothing outside it.
float Painter::FilledWindows() const {
  float filled = 0;
  for (size_t i = _firstShownBatch; i + 1 < _batches.size(); ++i)
    filled += FilledPixels(_batches[i], _batches[i + 1]);
  const Vec2 window = _window.Size();
  return filled / std::max(window.x * window.y, 1.f);
}

float Painter::FilledPixels(const Batch& batch, const Batch& next) const {
  float pixels = 0;
  for (size_t i = batch.firstIndex; i < next.firstIndex; i += 3) {
    const Vec2 a = _vertices[batch.firstVertex + _indices[i]].position;
    const Vec2 b = _vertices[batch.firstVertex + _indices[i + 1]].position;
    const Vec2 c = _vertices[batch.firstVertex + _indices[i + 2]].position;
    pixels += TriangleAreaInside(a, b, c, _window);
  }
  return pixels;
}

float Painter::PixelsPerUnitOf(const DrawItem& item) const {
  const Transform& transform = item.transform;
  return std::max(glm::length(transform.xAxis), glm::length(transform.yAxis)) *
         _pixelsPerCanvasUnit;
}

bool Painter::CanSee(const Rect& rect) const {
  const Rect bounds = _transform.Bounds(rect);
  return _canvas.Grown(-1).Overlaps(bounds) &&
         (_item->clip < 0 || _list->Clips()[_item->clip].bounds.Overlaps(bounds));
}

void Painter::Quad(const Region& picture, const Rect& rect, Color color, const Rect& part) {
  GradientQuad(picture, rect, color, color, part);
}

void Painter::GradientQuad(const Region& picture, const Rect& rect, Color top, Color bottom,
                           const Rect& part) {
  const Vertex corners[] = {{rect.min, part.min, bottom},
                            {{rect.max.x, rect.min.y}, {part.max.x, part.min.y}, bottom},
                            {rect.max, part.max, top},
                            {{rect.min.x, rect.max.y}, {part.min.x, part.max.y}, top}};
  ConvexPolygon(picture, corners);
}

void Painter::ConvexPolygon(const Region& picture, std::span<const Vertex> corners) {
  _shape.assign(corners.begin(), corners.end());
  for (Vertex& corner : _shape)
    corner.position = _transform.Apply(corner.position);
  CutToClips();
  if (_shape.size() < 3 || IsCovered()) return;
  const bool hidesCanvas = HidesCanvas(picture);
  if (const std::optional<Rect> hole = HoleWorthCutting())
    return AppendAround(picture, *hole, hidesCanvas);
  Append(picture, hidesCanvas);
}

// A cover's edges are found otherwise than the shapes' and may fall a rounding away: what lies
// within the slack of its edge is drawn, for the cover to hide.
bool Painter::IsCovered() const {
  if (_coversOver.empty()) return false;
  const Rect bounds = ShapeBounds();
  return std::ranges::any_of(_coversOver, [&](const Cover& cover) {
    return cover.hidden.Grown(-kCornerSlack).Contains(bounds);
  });
}

// The part of a large upright rectangle, such as a backdrop or a dimmer, that a cover hides, for
// the rest to be drawn around it; the pieces take the picture's coordinates where they lie.
std::optional<Rect> Painter::HoleWorthCutting() const {
  if (_coversOver.empty() || !IsUprightRectangle()) return {};
  const Rect bounds = ShapeBounds();
  for (const Cover& cover : _coversOver) {
    const Rect hole = bounds.Intersection(cover.hidden.Grown(-kCornerSlack));
    if (hole.Area() >= kHoleWorthCutting * _canvas.Area()) return hole;
  }
  return {};
}

// Whether the shape at hand is a rectangle along the canvas's axes, of one colour, whose picture's
// coordinates change evenly across it: then any part of it is drawn alike on its own. A gradient's
// colours at new corners, each rounded to a level, came out one or two levels off across it.
bool Painter::IsUprightRectangle() const {
  if (_shape.size() != kParallelogramCorners) return false;
  const Vertex &origin = _shape[0], &along = _shape[1], &opposite = _shape[2], &up = _shape[3];
  const Vec2 x = along.position - origin.position, y = up.position - origin.position;
  if ((x.x != 0 && x.y != 0) || (y.x != 0 && y.y != 0) || x.x * y.y - x.y * y.x == 0) return false;
  const auto isFourth = [&](auto field, float slack) {
    return Gap(field(along) + field(up) - field(origin), field(opposite)) <= slack;
  };
  const auto isOneColor = [&](const Vertex& v) { return v.color == origin.color; };
  return isFourth([](const Vertex& v) { return v.position; }, kCornerSlack) &&
         isFourth([](const Vertex& v) { return v.uv; }, kShareSlack) &&
         std::ranges::all_of(_shape, isOneColor);
}

void Painter::AppendAround(const Region& picture, const Rect& hole, bool hidesCanvas) {
  const Vertex origin = _shape[0], along = _shape[1], up = _shape[3];
  const Vec2 x = along.position - origin.position, y = up.position - origin.position;
  const float area = x.x * y.y - x.y * y.x;
  const auto at = [&](Vec2 point) {
    const Vec2 offset = point - origin.position;
    const float s = (offset.x * y.y - offset.y * y.x) / area;
    const float t = (x.x * offset.y - x.y * offset.x) / area;
    return Vertex{point, origin.uv + (along.uv - origin.uv) * s + (up.uv - origin.uv) * t,
                  origin.color};
  };
  const Rect whole = ShapeBounds();
  // Below and above the hole across the whole width, and beside it.
  const Rect pieces[] = {{whole.min, {whole.max.x, hole.min.y}},
                         {{whole.min.x, hole.max.y}, whole.max},
                         {{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                         {{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}}};
  for (const Rect& piece : pieces) {
    if (piece.min.x >= piece.max.x || piece.min.y >= piece.max.y) continue;
    _shape = {at(piece.min), at({piece.max.x, piece.min.y}), at(piece.max),
              at({piece.min.x, piece.max.y})};
    Append(picture, std::exchange(hidesCanvas, false));
  }
}

// Cutting the geometry, rather than setting a scissor or a mask, never ends a batch.
void Painter::CutToClips() {
  if (_shape.empty()) return;
  for (int index = _item->clip; index >= 0; index = _list->Clips()[index].outer) {
    const ClipShape& clip = _list->Clips()[index];
    const auto isInside = [&](const Vertex& corner) {
      return clip.inside.Contains(corner.position);
    };
    if (std::ranges::all_of(_shape, isInside)) continue;
    // A shape that crosses a rounded clip lies wholly inside nearly all of its edges: its bounds
    // tell that for an edge in one product, where its corners take one each.
    Rect bounds = ShapeBounds();
    // The letters of a text, and the parts of a sliced picture, that lie wholly outside the clip
    // of a row that crosses its edge.
    if (!clip.bounds.Overlaps(bounds)) return _shape.clear();
    if (TakeOutlineOf(clip)) continue;
    for (size_t i = 0; i < clip.corners.size(); ++i) {
      const Vec2 from = clip.corners[i], to = clip.corners[(i + 1) % clip.corners.size()];
      if (LiesLeftOf(bounds, from, to) || !CutAlong(from, to)) continue;
      if (_shape.empty()) return;
      bounds = ShapeBounds();
    }
  }
}

// A picture that covers a round clip, such as a player's face in its frame, was cut along each of
// the clip's forty-odd edges in turn, most of batching a list of players. What is left of it is the
// clip's outline, each corner taking the picture's coordinates at that point: on a parallelogram of
// one colour, whose coordinates change evenly across it, those are found directly.
bool Painter::TakeOutlineOf(const ClipShape& clip) {
  if (_shape.size() != kParallelogramCorners) return false;
  const Vertex &origin = _shape[0], &along = _shape[1], &opposite = _shape[2], &up = _shape[3];
  const auto isFourth = [&](auto field, float slack) {
    return Gap(field(along) + field(up) - field(origin), field(opposite)) <= slack;
  };
  // A gradient's colours, found so, came out a level apart in many pixels of a large panel.
  const auto isOneColor = [&](const Vertex& v) { return v.color == origin.color; };
  if (!isFourth([](const Vertex& v) { return v.position; }, kCornerSlack) ||
      !isFourth([](const Vertex& v) { return v.uv; }, kShareSlack) ||
      !std::ranges::all_of(_shape, isOneColor)) {
    return false;
  }
  const Vec2 x = along.position - origin.position, y = up.position - origin.position;
  const float area = x.x * y.y - x.y * y.x;
  if (area == 0) return false;
  _cutShape.clear();
  for (const Vec2 corner : clip.corners) {
    const Vec2 offset = corner - origin.position;
    const float s = (offset.x * y.y - offset.y * y.x) / area;
    const float t = (x.x * offset.y - x.y * offset.x) / area;
    if (std::min(s, t) < -kShareSlack || std::max(s, t) > 1 + kShareSlack) return false;
    const float sIn = std::clamp(s, 0.f, 1.f), tIn = std::clamp(t, 0.f, 1.f);
    _cutShape.push_back({corner,
                         origin.uv + (along.uv - origin.uv) * sIn + (up.uv - origin.uv) * tIn,
                         origin.color});
  }
  _shape.swap(_cutShape);
  return true;
}

Rect Painter::ShapeBounds() const {
  Rect bounds{_shape.front().position, _shape.front().position};
  for (const Vertex& corner : _shape) {
    bounds.min = glm::min(bounds.min, corner.position);
    bounds.max = glm::max(bounds.max, corner.position);
  }
  return bounds;
}

// Whether all of a rectangle lies to the left of the line, or on it. Its corner that lies furthest
// to the right is no further than any point inside, in the processor's arithmetic too: so a shape
// inside the rectangle is one that cutting along the line would keep whole.
bool Painter::LiesLeftOf(const Rect& rect, Vec2 from, Vec2 to) {
  const Vec2 inward = Inward(from, to);
  const Vec2 furthest(inward.x >= 0 ? rect.min.x : rect.max.x,
                      inward.y >= 0 ? rect.min.y : rect.max.y);
  return glm::dot(furthest - from, inward) >= 0;
}

// Keeps what lies to the left of the line, and returns whether it cut anything.
bool Painter::CutAlong(Vec2 from, Vec2 to) {
  const Vec2 inward = Inward(from, to);
  const auto depthOf = [&](const Vertex& corner) {
    return glm::dot(corner.position - from, inward);
  };
  // Most edges of a rounded clip cut nothing from a shape that crosses another, and copying the
  // shape for each of them took a tenth of the frame in a scrolled list.
  if (std::ranges::all_of(_shape, [&](const Vertex& corner) { return depthOf(corner) >= 0; }))
    return false;
  _cutShape.clear();
  for (size_t i = 0; i < _shape.size(); ++i) {
    const Vertex& a = _shape[i];
    const Vertex& b = _shape[(i + 1) % _shape.size()];
    const float depthA = depthOf(a);
    const float depthB = depthOf(b);
    if (depthA >= 0) _cutShape.push_back(a);
    if ((depthA >= 0) == (depthB >= 0)) continue;
    const float t = depthA / (depthA - depthB);
    _cutShape.push_back(
        {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
  }
  _shape.swap(_cutShape);
  return true;
}

// Whether the shape at hand, cut to its clips, leaves nothing under it to be seen.
bool Painter::HidesCanvas(const Region& picture) const {
  if (!picture.IsOpaque() || _additive) return false;
  // Most opaque shapes, such as a board's cells, are far smaller than the canvas: what does not
  // reach over all of it cannot hide it, and its bounds say so before any colour or edge is looked
  // at. With the slack, a shape that ends right at the canvas's edge is left to the edges' test.
  const Rect bounds = ShapeBounds();
  const Rect inner = _canvas.Grown(-kCornerSlack);
  if (bounds.min.x > inner.min.x || bounds.min.y > inner.min.y || bounds.max.x < inner.max.x ||
      bounds.max.y < inner.max.y) {
    return false;
  }
  const auto isOpaque = [&](const Vertex& corner) { return (corner.color * _item->tint).a >= 1; };
  if (!std::ranges::all_of(_shape, isOpaque)) return false;
  // The shape is convex; its corners may run either way round.
  float turn = 0;
  for (size_t i = 0; i < _shape.size(); ++i) {
    const Vec2 a = _shape[i].position, b = _shape[(i + 1) % _shape.size()].position;
    turn += a.x * b.y - b.x * a.y;
  }
  if (turn == 0) return false;
  const Vec2 canvasCorners[] = {
      _canvas.min, _canvas.max, {_canvas.min.x, _canvas.max.y}, {_canvas.max.x, _canvas.min.y}};
  for (size_t i = 0; i < _shape.size(); ++i) {
    const Vec2 from = _shape[i].position, to = _shape[(i + 1) % _shape.size()].position;
    for (const Vec2 corner : canvasCorners) {
      const Vec2 edge = to - from, toCorner = corner - from;
      if ((edge.x * toCorner.y - edge.y * toCorner.x) * turn < 0) return false;
    }
  }
  return true;
}

void Painter::Append(const Region& picture, bool hidesCanvas) {
  if (_batches.empty() || _batches.back().page != picture.Page() || hidesCanvas) {
    _batches.push_back({picture.Page(), _vertices.size(), _indices.size()});
  }
  if (hidesCanvas) {
    _firstShownBatch = _batches.size() - 1;
    _hidingItem = _item;
  }
  const int first = _vertices.size() - _batches.back().firstVertex;
  AppendVertices(picture.Coordinates());
  // A fan over the convex shape, from its first corner.
  const size_t triangles = _shape.size() - 2;
  const size_t start = _indices.size();
  _indices.resize(start + 3 * triangles);
  int* index = _indices.data() + start;
  for (int i = first + 2; i < first + std::ssize(_shape); ++i, index += 3) {
    index[0] = first;
    index[1] = i - 1;
    index[2] = i;
  }
}

// Written in place, with what every corner shares read once: through the vectors' own pointers the
// compiler had to read the tint, the window's map and the picture's place again for each corner.
void Painter::AppendVertices(const Rect& coordinates) {
  const Color tint = _item->tint;
  const Transform toWindow = _toWindow;
  const bool additive = _additive;
  const size_t start = _vertices.size();
  _vertices.resize(start + _shape.size());
  PackedVertex* out = _vertices.data() + start;
  for (const Vertex& corner : _shape) {
    const Color color = corner.color * tint;
    const float alpha = std::min(color.a, 1.f);
    *out++ = {toWindow.Apply(corner.position),
              coordinates.At(corner.uv),
              {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha),
               Byte(additive ? 0 : alpha)}};
  }
}

void Painter::Submit(const Batch& batch, const Batch& next) const {
  constexpr int kStride = sizeof(PackedVertex);
  const PackedVertex& first = _vertices[batch.firstVertex];
  SDL_RenderGeometryRaw(_renderer, batch.page->Texture(), &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(first.color.data()), kStride,
                        &first.uv.x, kStride, next.firstVertex - batch.firstVertex,
                        &_indices[batch.firstIndex], next.firstIndex - batch.firstIndex,
                        sizeof(int));
}

}  // namespace mm
