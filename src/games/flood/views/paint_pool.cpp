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

}  // namespace

std::vector<std::uint8_t> PaintPool::Paint(const ShapeCells& cells, int pixelsPerCell) const {
  PoolPainting painting(*this, cells, pixelsPerCell);
  painting.PaintRows(painting.Size().y);
  return painting.TakePixels();
}

PoolPainting::PoolPainting(const PaintPool& pool, const ShapeCells& cells, int pixelsPerCell)
    : _pixelsPerCell(pixelsPerCell) {
  Load(pool, cells);
}

void PoolPainting::Load(const PaintPool& pool, const ShapeCells& cells) {
  _pool = pool;
  _nextRow = 0;
  const bool isNewSize = cells.Size() != _cells;
  _cells = cells.Size();
  _width = std::max(_cells.x, 0) * _pixelsPerCell;
  _height = std::max(_cells.y, 0) * _pixelsPerCell;
  if (_cells.x < 1 || _cells.y < 1) {
    _height = 0;
    return;
  }
  _rgba.resize(static_cast<size_t>(_width) * _height * 4);
  _values.resize(static_cast<size_t>(_cells.x) * _cells.y);
  for (int x = 0; x < _cells.x; ++x) {
    for (int y = 0; y < _cells.y; ++y) {
      _values[x * _cells.y + y] = std::max(cells.At({x, y}).Value, 0.f);
    }
  }
  FindQuads();
  if (isNewSize) FindColumnTaps();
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

PoolPainting::Tap PoolPainting::TapAt(float at, int count) {
  at = std::clamp(at, 0.f, count - 1.f);
  const int from = static_cast<int>(at);
  return {from, std::min(from + 1, count - 1), at - from};
}

// Each pixel's value lies between four cell centres. A row of pixels shares its two rows of
// cells, which are blended once for it; each pixel then blends two neighbours of that blend.
void PoolPainting::BlendRows(const Tap& y, std::vector<float>& row) const {
  for (int x = 0; x < _cells.x; ++x) {
    row[x] = ValueAt(x, y.from) * (1 - y.share) + ValueAt(x, y.to) * y.share;
  }
}

float PoolPainting::Sample(const std::vector<float>& row, const Tap& x) {
  return row[x.from] * (1 - x.share) + row[x.to] * x.share;
}

void PoolPainting::FindQuads() {
  _quads.resize(_values.size());
  for (int x = 0; x < _cells.x; ++x) {
    for (int y = 0; y < _cells.y; ++y) {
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

void PoolPainting::PaintBand(int first, int last) {
  for (int row = std::max(first, 0); row < std::min(last, _height); ++row) {
    PaintRow(row);
  }
}

// A pixel row reads the cells' rows from the one below its centre to two above it: the gloss
// looks less than a cell up.
std::pair<int, int> PoolPainting::PixelRowsOf(int first, int last) const {
  constexpr int kRowsRead = 2;
  const int from = _height - _pixelsPerCell * (last + kRowsRead);
  const int to = _height - _pixelsPerCell * (first - kRowsRead);
  return {std::clamp(from, 0, _height), std::clamp(to, 0, _height)};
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

void PoolPainting::PaintRow(int row) {
  const Color& color = _pool.color;
  const Color& rim = _pool.rim;
  const Color& gloss = _pool.gloss;
  const std::array<std::uint8_t, 4> solid{Byte(color.r * color.a), Byte(color.g * color.a),
                                          Byte(color.b * color.a), Byte(color.a)};
  // Rows run from the top; cells from the bottom. Pixel centres lie between cell centres.
  const float perCell = 1.f / static_cast<float>(_pixelsPerCell);
  const float cy = (_height - row - 0.5f) * perCell - 0.5f;
  BlendRows(TapAt(cy, _cells.y), _rowHere);
  BlendRows(TapAt(cy + kGlossReach, _cells.y), _rowAbove);
  const int quadRow = QuadAt(cy, _cells.y);
  const int quadRowAbove = QuadAt(cy + kGlossReach, _cells.y);
  std::uint8_t* pixel = &_rgba[static_cast<size_t>(row) * _width * 4];
  // The buffer holds whatever the last picture left.
  std::fill_n(pixel, static_cast<size_t>(_width) * 4, 0);
  for (int column = 0; column < _width; ++column, pixel += 4) {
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
    const float shine =
        kGlossStrength * inner * Smoothstep(0, kGlossFall, value - Sample(_rowAbove, x));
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
