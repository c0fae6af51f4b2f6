/*
 * Turns rectangles, stroked paths, motion streaks and computed pictures into the painter's quads
 * and polygons, tinted with the node's colour. Paths and streaks share one stroke routine,
 * textured with the painter's disc. The streak gathers marks after updates and the picture gathers
 * changed rows as they are set; both wait for the draw to be used.
 */
#include "engine/draw/shapes.h"

#include <cstring>

#include "engine/core/app.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"

namespace mm {
namespace {

struct StrokeEnd {
  Vec2 position;
  // From the middle of the stroke to its left edge.
  Vec2 halfWidth;
  Color color;
};

// The disc's middle column, drawn out along the stroke, gives it the disc's smooth edge.
void DrawStroke(Painter& painter, const StrokeEnd& from, const StrokeEnd& to) {
  // The corners go round the outline in order, which keeps the polygon convex.
  const Vertex corners[] = {{from.position - from.halfWidth, Anchor::Bottom, from.color},
                            {to.position - to.halfWidth, Anchor::Bottom, to.color},
                            {to.position + to.halfWidth, Anchor::Top, to.color},
                            {from.position + from.halfWidth, Anchor::Top, from.color}};
  painter.ConvexPolygon(painter.Disc(), corners);
}

// The unit normal of the way: from (0, 0) to (10, 0) it is (0, 1). Equal points have no direction,
// and normalising their zero difference would give NaN, so they get a zero width.
Vec2 LeftOf(Vec2 from, Vec2 to) {
  return from == to ? Vec2(0) : glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

}  // namespace

void ColorFill::Draw(Painter& painter) {
  // With a bottom colour the quad is drawn even when the node's own colour is transparent, since
  // it may fade into something visible.
  if (OwnColor().a <= 0 && !_bottom) return;
  painter.GradientQuad(painter.White(), painter.NodeRect(), OwnColor(),
                       _bottom.value_or(OwnColor()));
}

void Line::Draw(Painter& painter) {
  for (size_t i = 0; i < _points.size(); ++i) {
    // A disc at each point rounds the joints and both ends; a line of one point shows as a single
    // dot.
    painter.Quad(painter.Disc(), Rect::Around(_points[i], Vec2(_thickness)), OwnColor());
    if (i == 0) continue;
    const Vec2 halfWidth = LeftOf(_points[i - 1], _points[i]) * _thickness / 2.f;
    DrawStroke(painter, {_points[i - 1], halfWidth, OwnColor()},
               {_points[i], halfWidth, OwnColor()});
  }
}

Trail::Trail(float thickness, Color color, float seconds)
    : _thickness(thickness), _seconds(seconds) {
  SetColor(color);
}

void Trail::AfterUpdate() {
  const double now = Time().now;
  // Marks are added in order of time, so the expired ones are all at the front.
  while (!_marks.empty() && now - _marks.front().time > _seconds)
    _marks.pop_front();
  const Vec2 position = GlobalPosition();
  // A resting node adds no marks, so its streak runs out behind it. Once the last one expires, a
  // new mark is set where it stands, ready for the next move.
  if (_marks.empty() || _marks.back().position != position) _marks.push_back({position, now});
}

void Trail::Draw(Painter& painter) {
  // The marks are global positions, so the node's own transform must not move them again.
  painter.UseGlobalSpace();
  const auto endAt = [&](size_t i) {
    // With a life of 0.25 s, a mark 0.1 s old has a freshness of 0.6: a thickness of 10 gives a
    // half width of 3 there, and the alpha is scaled by 0.6 too.
    const float freshness = 1 - static_cast<float>(Time().now - _marks[i].time) / _seconds;
    // The direction is taken across both neighbours, clamped at the ends, so two strokes that meet
    // at a mark share the same edge there.
    const Vec2 left = LeftOf(_marks[i == 0 ? 0 : i - 1].position,
                             _marks[std::min(i + 1, _marks.size() - 1)].position);
    return StrokeEnd{_marks[i].position, left * (_thickness * freshness / 2),
                     OwnColor().WithAlpha(OwnColor().a * freshness)};
  };
  for (size_t i = 1; i < _marks.size(); ++i)
    DrawStroke(painter, endAt(i - 1), endAt(i));
}

void PixelImage::SetPixels(Vec2i size, std::vector<std::uint8_t> rgba, AlphaForm form) {
  if (rgba.empty()) return;
  if (_framed.PictureSize() != size) {
    _framed = FramedBitmap(size);
    // A region of the old size cannot take the new rows; without one, the next draw uploads the
    // whole picture.
    _region.reset();
  }
  if (form == AlphaForm::Premultiplied) return SetPixelRows(0, rgba);
  Bitmap bitmap(size);
  // Makes the copy below fit the bitmap exactly: missing bytes become transparent black and
  // surplus ones are cut.
  rgba.resize(bitmap.pixels.size() * sizeof(Bitmap::Pixel));
  std::memcpy(bitmap.pixels.data(), rgba.data(), rgba.size());
  bitmap.Premultiply();
  SetPixelRows(0, {reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()), rgba.size()});
}

void PixelImage::SetPixelRows(int first, std::span<const std::uint8_t> rgba) {
  const std::span<const Bitmap::Pixel> rows{reinterpret_cast<const Bitmap::Pixel*>(rgba.data()),
                                            rgba.size() / sizeof(Bitmap::Pixel)};
  const auto [from, to] = _framed.CopyRows(first, rows);
  if (to <= from) return;
  // Keeps one range that spans all pending changes: rows 3 to 5 and then 8 to 10 become 3 to 10.
  // An empty range must not join in, or its 0 would pull the start to the top.
  _changedFrom = _changedTo > _changedFrom ? std::min(_changedFrom, from) : from;
  _changedTo = std::max(_changedTo, to);
}

void PixelImage::Draw(Painter& painter) {
  if (_changedTo > _changedFrom) {
    if (_region) {
      _region->WriteRows(_framed, _changedFrom, _changedTo);
    } else {
      _region = Application().Drawing().Upload(_framed);
    }
    _changedFrom = _changedTo = 0;
  }
  if (_region) painter.Quad(*_region, painter.NodeRect(), OwnColor());
}

}  // namespace mm
