#include "games/flood/views/paint_pool.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mm::flood {
namespace {

// The paint's edge, as a cell value: it fades in just below one half, so the edge is smooth.
constexpr float kEdgeFrom = 0.42f;
constexpr float kEdgeTo = 0.5f;
// The rim runs from the edge to where the value reaches this.
constexpr float kRimFrom = 0.58f;
constexpr float kRimTo = 0.7f;
// The gloss lies where the paint ends a little above: how far above, in cells, how strong it is,
// and over what fall of the value it comes in.
constexpr float kGlossReach = 0.6f;
constexpr float kGlossStrength = 0.55f;
constexpr float kGlossFall = 0.5f;

float Smoothstep(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

std::uint8_t Byte(float unit) { return static_cast<std::uint8_t>(unit * 255 + 0.5f); }

// A painted cell is at 1; a little below still counts, for the sums of interpolation.
constexpr float kFull = 0.999f;

// The cell whose quad of four holds a sample.
int QuadAt(float at, int count) {
  return std::clamp(static_cast<int>(std::floor(at)), 0, count - 1);
}

ShapeCells::Span Joined(ShapeCells::Span a, ShapeCells::Span b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

}  // namespace

std::vector<std::uint8_t> PaintPool::Paint(const ShapeCells& cells, int pixelsPerCell) const {
  PoolPainting painting(*this, cells, pixelsPerCell);
  painting.PaintRows(painting.Size().y);
  return painting.TakePixels();
}

PoolPainting::PoolPainting(const PaintPool& pool, const ShapeCells& cells, int pixelsPerCell,
                           std::vector<std::uint8_t> storage)
    : _pool(pool),
      _cells(cells.Size()),
      _pixelsPerCell(pixelsPerCell),
      _width(_cells.x * pixelsPerCell),
      _height(_cells.y * pixelsPerCell),
      _rgba(std::move(storage)) {
  _rgba.assign(static_cast<size_t>(std::max(_width, 0)) * std::max(_height, 0) * 4, 0);
  if (_cells.x < 1 || _cells.y < 1) {
    _height = 0;
    return;
  }
  _values.resize(static_cast<size_t>(_cells.x) * _cells.y);
  _quads.resize(_values.size());
  const ShapeCells::Span columns{0, _cells.x - 1}, rows{0, _cells.y - 1};
  ReadValues(cells, columns, rows);
  FindQuads(columns, rows);
  FindColumnTaps();
}

void PoolPainting::ReadValues(const ShapeCells& cells, ShapeCells::Span columns,
                              ShapeCells::Span rows) {
  for (int x = columns.first; x <= columns.last; ++x) {
    for (int y = rows.first; y <= rows.last; ++y) {
      _values[x * _cells.y + y] = std::max(cells.At({x, y}).Value, 0.f);
    }
  }
}

void PoolPainting::FindColumnTaps() {
  _rowHere.resize(_cells.x);
  _rowAbove.resize(_cells.x);
  const float perCell = 1.f / static_cast<float>(_pixelsPerCell);
  _columnTaps.resize(_width);
  _columnQuads.resize(_width);
  for (int column = 0; column < _width; ++column) {
    const float cx = (column + 0.5f) * perCell - 0.5f;
    _columnTaps[column] = TapAt(cx, _cells.x);
    _columnQuads[column] = QuadAt(cx, _cells.x) * _cells.y;
  }
}

// A pixel reads the cells from the one below and left of its centre to the next to the right and
// two above: the gloss looks less than a cell up. A quad reads its cell and the next ones up and
// right. Each row of cells paints again only the pixels round the cells of it that changed, so
// that a flood's front across the board repaints a band, not the rectangle round it.
std::pair<int, int> PoolPainting::Repaint(const ShapeCells& cells, int version) {
  const ShapeCells::Span rows = cells.RowsChangedSince(version);
  if (rows.IsEmpty() || _height == 0) return {0, 0};
  _changedLeft.assign(_height, _width);
  _changedRight.assign(_height, 0);
  _changedColumns.assign(_cells.y, {});
  for (int y = rows.first; y <= rows.last; ++y) {
    const ShapeCells::Span changed = cells.ColumnsChangedSince(version, y);
    if (changed.IsEmpty()) continue;
    ReadValues(cells, changed, {y, y});
    MarkChanged(changed, y);
    _changedColumns[y] = changed;
  }
  // A quad reads its own row of cells and the one above, so the quads wait until every row is
  // read, and each is found once.
  for (int y = std::max(rows.first - 1, 0); y <= rows.last; ++y) {
    const ShapeCells::Span above = y + 1 < _cells.y ? _changedColumns[y + 1] : ShapeCells::Span{};
    const ShapeCells::Span changed = Joined(_changedColumns[y], above);
    if (!changed.IsEmpty()) FindQuads({changed.first - 1, changed.last}, {y, y});
  }
  int from = _height, to = 0;
  for (int row = 0; row < _height; ++row) {
    if (_changedRight[row] <= _changedLeft[row]) continue;
    PaintRow(row, _changedLeft[row], _changedRight[row]);
    from = std::min(from, row);
    to = row + 1;
  }
  return {from, to};
}

void PoolPainting::MarkChanged(ShapeCells::Span columns, int row) {
  constexpr int kRowsRead = 2, kColumnsRead = 1;
  const auto clamped = [](int pixel, int size) { return std::clamp(pixel, 0, size); };
  const int left = clamped(_pixelsPerCell * (columns.first - kColumnsRead), _width);
  const int right = clamped(_pixelsPerCell * (columns.last + 1 + kColumnsRead), _width);
  const int top = clamped(_height - _pixelsPerCell * (row + kRowsRead), _height);
  const int bottom = clamped(_height - _pixelsPerCell * (row - kRowsRead), _height);
  for (int pixelRow = top; pixelRow < bottom; ++pixelRow) {
    _changedLeft[pixelRow] = std::min(_changedLeft[pixelRow], left);
    _changedRight[pixelRow] = std::max(_changedRight[pixelRow], right);
  }
}

PoolPainting::Tap PoolPainting::TapAt(float at, int count) {
  at = std::clamp(at, 0.f, count - 1.f);
  const int from = static_cast<int>(at);
  return {from, std::min(from + 1, count - 1), at - from};
}

// Each pixel's value lies between four cell centres. A row of pixels shares its two rows of
// cells, which are blended once for it; each pixel then blends two neighbours of that blend.
void PoolPainting::BlendRows(const Tap& y, ShapeCells::Span columns,
                             std::vector<float>& row) const {
  for (int x = columns.first; x <= columns.last; ++x) {
    row[x] = ValueAt(x, y.from) * (1 - y.share) + ValueAt(x, y.to) * y.share;
  }
}

float PoolPainting::Sample(const std::vector<float>& row, const Tap& x) {
  return row[x.from] * (1 - x.share) + row[x.to] * x.share;
}

void PoolPainting::FindQuads(ShapeCells::Span columns, ShapeCells::Span rows) {
  for (int x = std::max(columns.first, 0); x <= std::min(columns.last, _cells.x - 1); ++x) {
    for (int y = std::max(rows.first, 0); y <= std::min(rows.last, _cells.y - 1); ++y) {
      const int x1 = std::min(x + 1, _cells.x - 1);
      const int y1 = std::min(y + 1, _cells.y - 1);
      const auto [low, high] =
          std::minmax({ValueAt(x, y), ValueAt(x1, y), ValueAt(x, y1), ValueAt(x1, y1)});
      _quads[x * _cells.y + y] = high <= kEdgeFrom ? Clear : low >= kFull ? Full : Mixed;
    }
  }
}

bool PoolPainting::PaintRows(int rows) {
  const int end = std::min(_nextRow + rows, _height);
  for (; _nextRow < end; ++_nextRow) {
    PaintRow(_nextRow);
  }
  return IsDone();
}

std::vector<std::uint8_t> PoolPainting::Rows(int first, int last) const {
  const std::span<const std::uint8_t> rows = RowPixels(first, last);
  return {rows.begin(), rows.end()};
}

std::span<const std::uint8_t> PoolPainting::RowPixels(int first, int last) const {
  const auto at = [&](int row) {
    return static_cast<size_t>(std::clamp(row, 0, _height)) * _width * 4;
  };
  return std::span<const std::uint8_t>(_rgba).subspan(at(first), at(last) - at(first));
}

// Most rows of a flood that has just begun cross no paint at all.
bool PoolPainting::IsClear(int quadRow, int left, int right) const {
  if (right <= left) return true;
  for (int quad = _columnQuads[left]; quad <= _columnQuads[right - 1]; quad += _cells.y) {
    if (_quads[quad + quadRow] != Clear) return false;
  }
  return true;
}

void PoolPainting::PaintRow(int row, int left, int right) {
  const Color& color = _pool.color;
  const Color& rim = _pool.rim;
  const Color& gloss = _pool.gloss;
  const std::array<std::uint8_t, 4> solid{Byte(color.r * color.a), Byte(color.g * color.a),
                                          Byte(color.b * color.a), Byte(color.a)};
  // Rows run from the top; cells from the bottom. Pixel centres lie between cell centres.
  const float perCell = 1.f / static_cast<float>(_pixelsPerCell);
  const float cy = (_height - row - 0.5f) * perCell - 0.5f;
  const int quadRow = QuadAt(cy, _cells.y);
  std::uint8_t* pixel = &_rgba[(static_cast<size_t>(row) * _width + left) * 4];
  // What is painted again may have shown paint before.
  std::fill_n(pixel, static_cast<size_t>(right - left) * 4, 0);
  if (IsClear(quadRow, left, right)) return;
  // Only the cells that the pixels from `left` to `right` sample.
  const ShapeCells::Span sampled{_columnTaps[left].from, _columnTaps[right - 1].to};
  BlendRows(TapAt(cy, _cells.y), sampled, _rowHere);
  BlendRows(TapAt(cy + kGlossReach, _cells.y), sampled, _rowAbove);
  const int quadRowAbove = QuadAt(cy + kGlossReach, _cells.y);
  for (int column = left; column < right; ++column, pixel += 4) {
    const Tap& x = _columnTaps[column];
    const int quadColumn = _columnQuads[column];
    const Quad quad = _quads[quadColumn + quadRow];
    if (quad == Clear) continue;
    // Painted through, here and as far above as the gloss looks.
    if (quad == Full && _quads[quadColumn + quadRowAbove] == Full) {
      std::copy(solid.begin(), solid.end(), pixel);
      continue;
    }
    const float value = Sample(_rowHere, x);
    const float alpha = Smoothstep(kEdgeFrom, kEdgeTo, value);
    if (alpha <= 0) continue;
    const float inner = Smoothstep(kRimFrom, kRimTo, value);
    // The gloss lies on the paint's own colour, never on the rim.
    const float shine =
        inner > 0 ? kGlossStrength * inner * Smoothstep(0, kGlossFall, value - Sample(_rowAbove, x))
                  : 0.f;
    const float opacity = alpha * color.a;
    const auto channel = [&](float c, float r, float g) {
      const float base = r + (c - r) * inner;
      return Byte((base + (g - base) * shine) * opacity);
    };
    pixel[0] = channel(color.r, rim.r, gloss.r);
    pixel[1] = channel(color.g, rim.g, gloss.g);
    pixel[2] = channel(color.b, rim.b, gloss.b);
    pixel[3] = Byte(opacity);
  }
}

}  // namespace mm::flood
